// Filling target rectangles with a brush through a raster operation that reads no source.
#pragma once

#include "platform/gdi/Brush.h"
#include "platform/gdi/DeviceContext.h"

#include <cstdint>

namespace platform::gdi {

// Applies code (pattern and destination only) to the part of rect (target coordinates)
// inside dc's clip. A null brush leaves operations that read the pattern undone.
void FillWithBrush(DeviceContext& dc, const RECT& rect, const Brush& brush,
                   std::uint8_t code = 0xF0);

// The brush of a handle; handles 1 to 31 stand for system colour (handle - 1) and give a
// solid brush kept for that colour. nullptr for a bad handle.
const Brush* ResolveBrush(HBRUSH brush);

} // namespace platform::gdi
