// The frame around a window's client area: a border (WS_BORDER, WS_EX_STATICEDGE,
// WS_EX_CLIENTEDGE) and the standard scroll bars (WS_HSCROLL, WS_VSCROLL). Captions are
// not drawn on the handheld: the status bar shows the foreground window's.
#pragma once

#include "platform/window/WindowObject.h"

namespace platform::window {

// Where the frame's parts lie, in window coordinates (the frame's top-left corner is 0, 0).
struct FrameLayout {
    int edge = 0; // the border's width on every side
    RECT client{};
    RECT vertical{};   // empty without a vertical scroll bar
    RECT horizontal{}; // empty without a horizontal scroll bar
};

FrameLayout LayoutFrame(const Window& window);
// Fits the client area into the frame that the styles ask for, without telling anyone.
void FitFrame(Window& window);
// Recomputes the client area after a change of style or of the scroll bars; a changed client
// area is repainted and reported with WM_SIZE.
void UpdateFrame(Window& window);
// Draws the frame where it shows on the screen.
void DrawFrame(Window& window);
// Whether the frame must be drawn before the window's next paint: it was uncovered or
// changed, or a scroll bar moved.
bool FrameNeedsDrawing(const Window& window);

} // namespace platform::window
