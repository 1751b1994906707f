// A rectangle of 32-bit pixels (0x00RRGGBB), rows top-down: the target of all drawing.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::gdi {

class Surface {
public:
    // Owns width x height pixels, all black.
    Surface(int width, int height);
    // Draws on pixels owned by someone else (a DIB section's bits): row y starts at
    // firstRow + y * stride; a negative stride (in pixels) gives bottom-up memory.
    Surface(int width, int height, std::uint32_t* firstRow, std::ptrdiff_t stride);
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    RECT Bounds() const { return RECT{0, 0, width_, height_}; }
    std::uint32_t* Row(int y) { return firstRow_ + y * stride_; }
    const std::uint32_t* Row(int y) const { return firstRow_ + y * stride_; }
    std::uint32_t Pixel(int x, int y) const { return Row(y)[x]; }
    void SetPixel(int x, int y, std::uint32_t pixel) { Row(y)[x] = pixel; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> owned_;
    std::uint32_t* firstRow_;
    std::ptrdiff_t stride_;
};

// COLORREF is 0x00BBGGRR; a pixel is 0x00RRGGBB.
constexpr std::uint32_t ToPixel(COLORREF colour) {
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}
constexpr COLORREF ToColorRef(std::uint32_t pixel) {
    return ((pixel & 0xFF) << 16) | (pixel & 0xFF00) | ((pixel >> 16) & 0xFF);
}

} // namespace platform::gdi
