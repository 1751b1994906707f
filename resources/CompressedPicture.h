// Turns a PNG or JPEG picture held in memory into a bitmap through the platform's image
// decoder library.
#pragma once

#include "platform/WinTypes.h"

namespace resources {

// The decoded bitmap, which the caller deletes; null when the decoder library is missing or
// the data does not decode.
HBITMAP DecodeCompressedPicture(const BYTE* data, DWORD size);

} // namespace resources
