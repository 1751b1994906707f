// The image decoder: PNG and JPEG pictures held in memory become bitmaps.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>

namespace platform::image {

// A 32-bit colour bitmap of the picture at full scale (transparent pixels laid over white),
// which the caller deletes with DeleteObject; null when the data is neither a PNG nor a
// JPEG picture, is damaged or truncated, or describes a picture larger than 4096 x 4096
// pixels or 10000 on a side. Sets ERROR_INVALID_DATA or ERROR_NOT_ENOUGH_MEMORY then.
HBITMAP DecodeImage(const void* data, std::size_t size);

} // namespace platform::image
