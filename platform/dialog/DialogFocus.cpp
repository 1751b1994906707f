/*
 * Remembers which control of a dialog has the focus and puts it back later. SaveFocus stores the
 * window in the DialogState that FindDialog returns; RestoreFocus reads it there and checks it
 * again, since the control may have been destroyed, disabled or hidden in between.
 */
#include "platform/dialog/DialogFocus.h"

#include "platform/controls/Controls.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogState.h"

namespace platform::dialog {

namespace {

bool CanTakeFocus(HWND dialog, HWND control) {
    return control != nullptr && IsWindow(control) && IsChild(dialog, control) &&
           IsWindowEnabled(control) && (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace

// Climbs from parent to parent until the parent is the dialog; meeting a window without WS_CHILD
// first gives null.
HWND DialogChildOf(HWND dialog, HWND window) {
    while (window != nullptr && GetParent(window) != dialog) {
        if ((GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0) {
            return nullptr;
        }
        window = GetParent(window);
    }
    return window;
}

void FocusControl(HWND control) {
    SetFocus(control);
    if ((SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) != 0) {
        SendMessageW(control, EM_SETSEL, 0, -1);
    }
}

void SaveFocus(HWND dialog) {
    auto state = FindDialog(dialog);
    HWND focus = GetFocus();
    // A focus outside the dialog leaves the earlier savedFocus in place.
    if (state != nullptr && focus != nullptr && IsChild(dialog, focus)) {
        state->savedFocus = focus;
    }
}

void RestoreFocus(HWND dialog) {
    auto state = FindDialog(dialog);
    if (state != nullptr && CanTakeFocus(dialog, state->savedFocus)) {
        SetFocus(state->savedFocus);
        return;
    }
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(dialog, focus)) {
        return;
    }
    if (HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE)) {
        FocusControl(first);
    }
}

} // namespace platform::dialog
