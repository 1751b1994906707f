// PNG pictures of every colour type (palette, grey, true colour, with or without alpha,
// interlaced or not, 1 to 16 bits per sample) from memory.
#pragma once

#include "platform/image/DecodedImage.h"

namespace platform::image {

bool LooksLikePng(const std::uint8_t* data, std::size_t size);

// Nothing for damaged or truncated data, a bad checksum in a critical chunk, or a picture
// whose size AcceptableSize refuses.
std::optional<DecodedImage> DecodePng(const std::uint8_t* data, std::size_t size);

} // namespace platform::image
