// A picture decoded to plain pixels, before it becomes a bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::image {

// Pictures larger than this on either side are refused: the handheld's pictures are a few
// hundred pixels wide, and a damaged header must not make us allocate gigabytes.
inline constexpr int kMaxDimension = 10000;
// The total pixel budget, so that 10000 x 10000 is refused too.
inline constexpr std::size_t kMaxPixels = 4096 * 4096;

// Opaque pixels 0x00RRGGBB, top-down rows, width * height of them.
struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// True when a picture of this size may be decoded.
bool AcceptableSize(std::uint32_t width, std::uint32_t height);

// Transparent pixels are laid over white, the background of the windows and dialogs that
// show pictures, so that a soft edge blends into its surroundings.
std::uint32_t OverWhite(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t alpha);

} // namespace platform::image
