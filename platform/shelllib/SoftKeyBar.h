// The soft-key bar: the bottom 20 pixels of the screen, a topmost window that never takes
// activation and shows the two keys of the visible menu bar. F1 and F2 (the soft keys)
// pressed anywhere in the program, or a tap on a key, press that key of the visible bar;
// while a popup is open every key goes to it.
#pragma once

#include "platform/WinTypes.h"

namespace platform::shelllib {

// A bar came: makes sure the soft-key bar exists, and repaints it.
void SoftKeysAdded();
// A bar went or changed: repaints the soft-key bar.
void SoftKeysChanged();
// Presses a key (0 left, 1 right) of a bar: opens its popup, or sends its command.
void PressSoftKey(HWND bar, int key);

} // namespace platform::shelllib
