// Text and background colours and the background mode of a DC.
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;

namespace {

// Sets one colour of a DC through its setter and returns the colour it had.
COLORREF ExchangeColour(HDC dc, COLORREF colour, COLORREF (DeviceContext::*get)() const,
                        void (DeviceContext::*set)(COLORREF)) {
    // The accessors come in as member pointers so that the text and background colours share this
    // path. A bad handle gives CLR_INVALID, with the last error already set by CheckedDc.
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return CLR_INVALID;
    }
    // Read before the setter runs, since the old colour is gone afterwards.
    const COLORREF previous = (context->*get)();
    (context->*set)(colour);
    return previous;
}

COLORREF ReadColour(HDC dc, COLORREF (DeviceContext::*get)() const) {
    const DeviceContext* context = CheckedDc(dc);
    return context == nullptr ? CLR_INVALID : (context->*get)();
}

} // namespace

COLORREF SetTextColor(HDC dc, COLORREF colour) {
    return ExchangeColour(dc, colour, &DeviceContext::TextColour, &DeviceContext::SetTextColour);
}

COLORREF GetTextColor(HDC dc) {
    return ReadColour(dc, &DeviceContext::TextColour);
}

COLORREF SetBkColor(HDC dc, COLORREF colour) {
    return ExchangeColour(dc, colour, &DeviceContext::BackgroundColour,
                          &DeviceContext::SetBackgroundColour);
}

COLORREF GetBkColor(HDC dc) {
    return ReadColour(dc, &DeviceContext::BackgroundColour);
}

int SetBkMode(HDC dc, int mode) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return 0;
    }
    // A mode other than these two is refused and the current one stays. The 0 returned on failure
    // is neither TRANSPARENT (1) nor OPAQUE (2), so a caller can tell it from a previous mode.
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
