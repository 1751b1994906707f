// Focus, capture and activation, and what happens to them when a window goes away.
#pragma once

#include "platform/window/WindowObject.h"

namespace platform::window {

// The window is being hidden, disabled or destroyed: a focus inside it moves to its parent
// (or nowhere for a top-level window) and a capture inside it ends.
void LeaveSubtree(Window& window);
// After the active window went away: activates its owner when it can take activation,
// else the topmost top-level window that can.
void ActivateAnother(Window& leaving);
bool CanActivate(const Window& window);

} // namespace platform::window
