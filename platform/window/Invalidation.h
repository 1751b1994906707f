// Where windows show and what needs painting. Every window is clipped by its ancestors, by
// the siblings in front of it and by its own children, so the visible parts of all windows
// never overlap and every screen pixel belongs to exactly one window.
#pragma once

#include "platform/gdi/Region.h"
#include "platform/window/WindowObject.h"

namespace platform::window {

enum class Erase { No, Yes };

// The window's rectangle on the screen, clipped by its ancestors only.
RECT ScreenArea(const Window& window);
// The pixels the window's client area shows, in screen coordinates.
gdi::Region VisibleRegion(const Window& window);
// The pixels of part of the client area (client coordinates) that show, in screen
// coordinates: the screen pixels a DC of the window limited to that part may draw. Cheaper
// than the whole visible region when the part is small.
gdi::Region VisibleRegion(const Window& window, const gdi::Region& client);
// The pixels the window's frame (border and scroll bars) shows, in screen coordinates.
gdi::Region FrameRegion(const Window& window);

// Adds part of the client area (client coordinates) to the window's update region.
void Invalidate(Window& window, const gdi::Region& client, Erase erase);
void Validate(Window& window, const gdi::Region* client);
// Invalidates, with erasing, whatever every window shows inside the screen region: after a
// window moved, was shown or hidden, or changed its place in the z-order.
void Expose(const gdi::Region& screen);
void Expose(const RECT& screen);

// Closes the DCs still open on a window that is being destroyed (a paint handler that
// threw before EndPaint, a GetDC never released): nothing may draw through them any more.
void CloseWindowDCs(HWND window);

// The first window, parents before children, whose update region or dirty frame shows on
// the screen. Update regions that do not show are dropped on the way.
Window* NextToPaint(HWND filter);

} // namespace platform::window
