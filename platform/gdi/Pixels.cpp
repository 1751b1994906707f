// Single pixels: GetPixel and SetPixel, both limited to the DC's clip.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;

namespace {

// The DC a pixel call names, with the target pixel that (x, y) maps to in at; null when dc
// is no DC or the pixel lies outside its clip.
DeviceContext* ClippedPixel(HDC dc, int x, int y, POINT& at) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return nullptr;
    }
    at = context->ToTarget(x, y);
    return context->Clip().Contains(at.x, at.y) ? context : nullptr;
}

} // namespace

COLORREF GetPixel(HDC dc, int x, int y) {
    POINT at{};
    const DeviceContext* context = ClippedPixel(dc, x, y, at);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    return platform::gdi::ToColorRef(context->Target()->Pixel(at.x, at.y));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour) {
    POINT at{};
    DeviceContext* context = ClippedPixel(dc, x, y, at);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const std::uint32_t pixel = context->DevicePixel(colour);
    context->Target()->SetPixel(at.x, at.y, pixel);
    return platform::gdi::ToColorRef(pixel);
}
