// The focus inside a dialog: which control had it, and where it goes back to.
#pragma once

#include "platform/WinTypes.h"

namespace platform::dialog {

// The child of the dialog that is, or contains, the window; null when it is outside.
HWND DialogChildOf(HWND dialog, HWND window);
// Gives the focus to a control from the keyboard: an edit's whole text is then selected.
void FocusControl(HWND control);
void SaveFocus(HWND dialog);
// Back to the control that last had the focus, else the first control that takes it; a focus
// already inside the dialog stays.
void RestoreFocus(HWND dialog);

} // namespace platform::dialog
