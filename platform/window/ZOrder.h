// The order of siblings. The front of a parent's child list is the top of the z-order;
// among top-level windows the topmost ones (WS_EX_TOPMOST) stay in front of the others and
// an owned window stays in front of its owner.
#pragma once

#include "platform/window/WindowObject.h"

namespace platform::window {

enum class Placement { Top, Bottom };

void Link(Window& window, Window& parent, Placement placement);
void Unlink(Window& window);
// Moves the window to the top of its band, its owned windows in front of it.
void BringToTop(Window& window);
void SendToBottom(Window& window);
// Moves the window just behind `above`, a sibling.
void PlaceBehind(Window& window, Window& above);

} // namespace platform::window
