// JPEG pictures (baseline and progressive, grey or colour) from memory.
#pragma once

#include "platform/image/DecodedImage.h"

namespace platform::image {

bool LooksLikeJpeg(const std::uint8_t* data, std::size_t size);

// Nothing for damaged or truncated data (a decoder warning counts as damage: it would
// otherwise give a half-grey picture) or a picture whose size AcceptableSize refuses.
std::optional<DecodedImage> DecodeJpeg(const std::uint8_t* data, std::size_t size);

} // namespace platform::image
