// The current position and lines from it: MoveToEx, LineTo, Polyline.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LineRaster.h"
#include "platform/kernel/LastError.h"

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;
using platform::gdi::Pen;

BOOL MoveToEx(HDC dc, int x, int y, LPPOINT previous) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (previous != nullptr) {
        *previous = context->Position();
    }
    context->SetPosition(POINT{x, y});
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const POINT from = context->Position();
    if (const Pen* pen = platform::gdi::FromHandle<Pen>(context->SelectedPen())) {
        platform::gdi::DrawLine(*context, context->ToTarget(from.x, from.y),
                                context->ToTarget(x, y), *pen);
    }
    context->SetPosition(POINT{x, y});
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    if (points == nullptr || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const Pen* pen = platform::gdi::FromHandle<Pen>(context->SelectedPen());
    if (pen == nullptr) {
        return TRUE;
    }
    for (int i = 1; i < count; ++i) {
        platform::gdi::DrawLine(*context, context->ToTarget(points[i - 1].x, points[i - 1].y),
                                context->ToTarget(points[i].x, points[i].y), *pen);
    }
    return TRUE;
}
