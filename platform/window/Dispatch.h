// Calling window procedures. A call holds a reference to the receiver for its duration, so
// the procedure may destroy its own window; a destroyed window receives nothing.
#pragma once

#include "platform/window/WindowObject.h"

namespace platform::window {

LRESULT Send(Window& window, UINT message, WPARAM wParam, LPARAM lParam);
void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Drops every queued message addressed to the window.
void PurgePosted(HWND window);

} // namespace platform::window
