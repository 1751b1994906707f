// Retrieving messages. Sent messages never queue; of the rest, in this order: posted
// messages and input, WM_QUIT, due timers, and WM_PAINT only when nothing else is waiting,
// so that repeated invalidations cost one paint.
#pragma once

#include "platform/window/Messages.h"

namespace platform::window {

enum class Removal { Keep, Remove };

bool NextMessage(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, Removal removal);
// Shows the screen area painted since the last present.
void PresentPainted();

} // namespace platform::window
