// Device-independent bitmaps as the resource compiler stores them (a BITMAPINFOHEADER, the
// palette, then the rows, without the file header of a .bmp file), read into pixels.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::module {

struct DibImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // 0x00RRGGBB, top row first

    std::uint32_t Pixel(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

// Reads an uncompressed DIB of 1, 4, 8 (with palette), 24 or 32 bits per pixel. `rows`
// overrides the header's height (an icon's header counts its mask rows too). Nothing when
// the header is not one of these or the bytes are fewer than the header says.
std::optional<DibImage> ReadDib(std::span<const BYTE> bytes, std::optional<int> rows = {});

// A 24-bit DIB section holding `image`, scaled to width x height (nearest pixel) unless
// those are 0; null when the drawing core refuses it.
HBITMAP CreateBitmapFromDib(const DibImage& image, int width, int height);

} // namespace platform::module
