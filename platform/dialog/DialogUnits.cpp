/*
 * Converts dialog units to pixels in integer arithmetic that drops fractions.
 */
#include "platform/dialog/DialogUnits.h"

#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogState.h"

namespace platform::dialog {

namespace {

int Across(int units) {
    return units * kBaseUnitX / 4;
}

int Down(int units) {
    return units * kBaseUnitY / 8;
}

} // namespace

RECT DialogUnitsToPixels(int x, int y, int cx, int cy) {
    // The far edges are converted from the sums, so controls that touch in units also touch in
    // pixels: x 1 with cx 1 gives 1 to 3, where a width rounded alone would end at 2.
    return RECT{Across(x), Down(y), Across(x + cx), Down(y + cy)};
}

} // namespace platform::dialog

LONG GetDialogBaseUnits() {
    return MAKELONG(platform::dialog::kBaseUnitX, platform::dialog::kBaseUnitY);
}

BOOL MapDialogRect(HWND dialog, LPRECT rect) {
    if (rect == nullptr || platform::dialog::FindDialog(dialog) == nullptr) {
        return FALSE;
    }
    *rect = platform::dialog::DialogUnitsToPixels(rect->left, rect->top, rect->right - rect->left,
                                                  rect->bottom - rect->top);
    return TRUE;
}
