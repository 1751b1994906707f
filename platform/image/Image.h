// The image decoder: PNG and JPEG pictures held in memory become bitmaps, directly or
// through the decoder library's parameter-block entry point.
#pragma once

#include "platform/image/DecompressImage.h"
#include "platform/image/ImageDecoder.h"
