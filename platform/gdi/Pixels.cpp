// Single pixels: GetPixel and SetPixel, both limited to the DC's clip.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;

COLORREF GetPixel(HDC dc, int x, int y) {
    const DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const POINT at = context->ToTarget(x, y);
    if (!context->Clip().Contains(at.x, at.y)) {
        return CLR_INVALID;
    }
    return platform::gdi::ToColorRef(context->Target()->Pixel(at.x, at.y));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const POINT at = context->ToTarget(x, y);
    if (!context->Clip().Contains(at.x, at.y)) {
        return CLR_INVALID;
    }
    const std::uint32_t pixel = context->DevicePixel(colour);
    context->Target()->SetPixel(at.x, at.y, pixel);
    return platform::gdi::ToColorRef(pixel);
}
