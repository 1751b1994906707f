// The dialogs' titles: a text label over a static control, in bold white 10-point "Nina" on
// the background its dialog hands out for it.
#pragma once

#include "shell/controls/TextLabel.h"

namespace shell {

// Attaches the label to the control and styles it, without redrawing.
void AttachTitleLabel(CTextLabel& label, HWND control);

} // namespace shell
