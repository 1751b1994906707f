// Text and background colours and the background mode of a DC.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = context->TextColour();
    context->SetTextColour(colour);
    return previous;
}

COLORREF GetTextColor(HDC dc) {
    const DeviceContext* context = CheckedDc(dc);
    return context == nullptr ? CLR_INVALID : context->TextColour();
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    const COLORREF previous = context->BackgroundColour();
    context->SetBackgroundColour(colour);
    return previous;
}

COLORREF GetBkColor(HDC dc) {
    const DeviceContext* context = CheckedDc(dc);
    return context == nullptr ? CLR_INVALID : context->BackgroundColour();
}

int SetBkMode(HDC dc, int mode) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return 0;
    }
    if (mode != TRANSPARENT && mode != OPAQUE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const int previous = context->BackgroundMode();
    context->SetBackgroundMode(mode);
    return previous;
}

int GetBkMode(HDC dc) {
    const DeviceContext* context = CheckedDc(dc);
    return context == nullptr ? 0 : context->BackgroundMode();
}
