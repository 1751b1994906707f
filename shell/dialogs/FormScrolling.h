// The vertical scroll bar of a form dialog. The bar shows only while the controls reach
// below the dialog's client area, so that a form that fits keeps its full width, and it
// scrolls the controls when used.
#pragma once

#include "platform/Windows.h"

namespace shell {

// Sets the bar's range to the extent of the dialog's controls and its page to the client
// height; a bar with nothing to scroll goes away.
void FitFormScrollBar(HWND dialog);
// Handles WM_VSCROLL: moves the controls by a line, a page or to the thumb.
void ScrollForm(HWND dialog, WORD code, int thumbPosition);

} // namespace shell
