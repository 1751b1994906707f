// Drawing the standard scroll bars and following the pen on them.
#pragma once

#include "platform/window/NonClient.h"

namespace platform::window {

// Draws both bars and notes where they were drawn.
void DrawScrollBars(HDC dc, Window& window, const FrameLayout& layout);
// Whether a bar would be drawn anywhere else than where it was drawn last: a long list's
// thumb moves less than a pixel per row.
bool BarsMoved(const Window& window);
// The pen touched the window's frame at a point in window coordinates: a scroll bar there
// starts following the pen and queues its WM_HSCROLL or WM_VSCROLL, repeated while the pen
// stays on an arrow or on the track. False when no scroll bar is there.
bool PenDownOnFrame(Window& window, POINT framePoint);
// True while a scroll bar follows the pen; the pen's moves and release then go to it.
bool FollowingPen();
void PenMovedOnBar(POINT screen);
void PenUpOnBar(POINT screen);
// The window goes away: a scroll bar of it stops following the pen.
void ForgetScrollTracking(const Window& window);

} // namespace platform::window
