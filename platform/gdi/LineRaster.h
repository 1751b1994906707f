// Lines in target coordinates, drawn with a pen and clipped to the DC: every pixel from the
// start up to, but not including, the end point.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Pen.h"

namespace platform::gdi {

void DrawLine(DeviceContext& dc, POINT from, POINT to, const Pen& pen);

} // namespace platform::gdi
