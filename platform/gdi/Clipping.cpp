// The application's clip: IntersectClipRect, ExcludeClipRect, SelectClipRgn, GetClipBox,
// RectVisible.
// Rectangles come in logical coordinates and are kept in device coordinates, as a region
// selected with SelectClipRgn is.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/kernel/LastError.h"

#include <algorithm>

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;

namespace {

// Sorts the corners before mapping them, so a caller may pass them in either order: left 50 and
// right 10 give the same rectangle as left 10 and right 50.
RECT LogicalToDevice(const DeviceContext& dc, int left, int top, int right, int bottom) {
    const POINT a = dc.LogicalToDevice(std::min(left, right), std::min(top, bottom));
    const POINT b = dc.LogicalToDevice(std::max(left, right), std::max(top, bottom));
    return RECT{a.x, a.y, b.x, b.y};
}

} // namespace

int IntersectClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return ERROR;
    }
    // The type returned afterwards is that of Clip(), the region that fills and blits walk, not
    // that of the rectangle passed in.
    context->IntersectUserClip(LogicalToDevice(*context, left, top, right, bottom));
    return platform::gdi::RegionType(context->Clip());
}

int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return ERROR;
    }
    context->ExcludeUserClip(LogicalToDevice(*context, left, top, right, bottom));
    return platform::gdi::RegionType(context->Clip());
}

int SelectClipRgn(HDC dc, HRGN region) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return ERROR;
    }
    // A null handle is a valid request that drops the application's clip. It is kept apart from a
    // handle that names no region, which fails with ERROR_INVALID_HANDLE and leaves the clip as it
    // was.
    if (region == nullptr) {
        context->SetUserClip(nullptr);
        return platform::gdi::RegionType(context->Clip());
    }
    const auto* object = platform::gdi::FromHandle<platform::gdi::RegionObject>(region);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    context->SetUserClip(&object->Value());
    return platform::gdi::RegionType(context->Clip());
}

int GetClipBox(HDC dc, LPRECT box) {
    const DeviceContext* context = CheckedDc(dc);
    if (context == nullptr || box == nullptr) {
        return ERROR;
    }
    *box = context->LogicalClipBox();
    return platform::gdi::RegionType(context->Clip());
}

BOOL RectVisible(HDC dc, const RECT* rect) {
    const DeviceContext* context = CheckedDc(dc);
    if (context == nullptr || rect == nullptr) {
        return FALSE;
    }
    // The clip's rectangles are in target coordinates, so the rectangle is mapped with ToTarget
    // and not with the device mapping used when a clip is set. Its edges are sorted first, as an
    // inverted rectangle could otherwise count as empty.
    const RECT target = context->ToTarget(
        RECT{std::min(rect->left, rect->right), std::min(rect->top, rect->bottom),
             std::max(rect->left, rect->right), std::max(rect->top, rect->bottom)});
    for (const RECT& part : context->Clip().Rects()) {
        if (!platform::gdi::IsEmptyRect(platform::gdi::IntersectRects(part, target))) {
            return TRUE;
        }
    }
    // Also the answer when the clip has no rectangles at all, since the loop then never runs.
    return FALSE;
}
