// The current position and lines from it: MoveToEx and LineTo.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LineRaster.h"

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
    // The position is stored as the caller gave it; LineTo maps it with ToTarget only when
    // drawing.
    context->SetPosition(POINT{x, y});
    return TRUE;
}

BOOL LineTo(HDC dc, int x, int y) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    const POINT from = context->Position();
    // A handle that names no pen draws nothing, yet the position still moves and the call
    // succeeds.
    if (const Pen* pen = platform::gdi::FromHandle<Pen>(context->SelectedPen())) {
        platform::gdi::DrawLine(*context, context->ToTarget(from.x, from.y),
                                context->ToTarget(x, y), *pen);
    }
    // DrawLine leaves the end pixel out, so a following LineTo begins with it.
    context->SetPosition(POINT{x, y});
    return TRUE;
}
