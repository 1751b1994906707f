/*
 * Holds the size limits for decoded pictures and the blending that makes their pixels opaque.
 */
#include "platform/image/DecodedImage.h"

namespace platform::image {

bool AcceptableSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxDimension || height > kMaxDimension) {
        return false;
    }
    // Widened before multiplying. 4096 x 4096 just fits, while 5000 x 4000 passes the side check
    // and fails here.
    return static_cast<std::size_t>(width) * height <= kMaxPixels;
}

namespace {
std::uint32_t BlendOverWhite(std::uint8_t channel, std::uint8_t alpha) {
    // Rounded (channel * alpha + 255 * (255 - alpha)) / 255.
    const std::uint32_t mixed = channel * alpha + 255u * (255u - alpha);
    // Adding 127 rounds to nearest: channel 10 at alpha 100 mixes to 40525, which gives 159 where
    // plain division gives 158.
    return (mixed + 127u) / 255u;
}
} // namespace

std::uint32_t OverWhite(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                        std::uint8_t alpha) {
    return BlendOverWhite(red, alpha) << 16 | BlendOverWhite(green, alpha) << 8 |
           BlendOverWhite(blue, alpha);
}

} // namespace platform::image
