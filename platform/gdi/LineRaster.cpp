#include "platform/gdi/LineRaster.h"

#include <algorithm>
#include <cstdlib>

namespace platform::gdi {

namespace {

// One pixel of the line: a square of the pen's width centred on it.
void Plot(DeviceContext& dc, LONG x, LONG y, int width, std::uint32_t pixel) {
    const LONG left = x - (width - 1) / 2;
    const LONG top = y - (width - 1) / 2;
    dc.FillTargetRect(RECT{left, top, left + width, top + width}, pixel);
}

} // namespace

void DrawLine(DeviceContext& dc, POINT from, POINT to, const Pen& pen) {
    if (pen.IsNull() || (from.x == to.x && from.y == to.y)) {
        return;
    }
    const std::uint32_t pixel = dc.DevicePixel(pen.Colour());
    const int width = pen.Width();
    const int spread = (width - 1) / 2;
    // Straight lines are one rectangle.
    if (from.y == to.y) {
        const LONG left = from.x < to.x ? from.x : to.x + 1;
        const LONG right = from.x < to.x ? to.x : from.x + 1;
        dc.FillTargetRect(RECT{left - spread, from.y - spread, right - spread + width - 1,
                               from.y - spread + width},
                          pixel);
        return;
    }
    if (from.x == to.x) {
        const LONG top = from.y < to.y ? from.y : to.y + 1;
        const LONG bottom = from.y < to.y ? to.y : from.y + 1;
        dc.FillTargetRect(RECT{from.x - spread, top - spread, from.x - spread + width,
                               bottom - spread + width - 1},
                          pixel);
        return;
    }
    const LONG dx = std::abs(to.x - from.x);
    const LONG dy = -std::abs(to.y - from.y);
    const LONG stepX = from.x < to.x ? 1 : -1;
    const LONG stepY = from.y < to.y ? 1 : -1;
    LONG error = dx + dy;
    LONG x = from.x;
    LONG y = from.y;
    while (x != to.x || y != to.y) {
        Plot(dc, x, y, width, pixel);
        const LONG twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

} // namespace platform::gdi
