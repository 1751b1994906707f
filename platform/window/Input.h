// Input from the screen becomes messages here, and only here: keys go to the focus (or the
// active window), registered hot keys to their window, the pen to the capture or to the
// window under it.
#pragma once

#include "platform/window/Messages.h"

namespace platform::window {

// Turns the next input event of the screen into queued messages; false when there was none.
bool PullInput();
// The character a key typed when it was last pressed, for TranslateMessage.
WCHAR CharacterOfKey(UINT key);

} // namespace platform::window
