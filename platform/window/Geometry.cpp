// Sections: visibility; position, size and z-order; coordinates and hit testing.

#include "platform/kernel/LastError.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Invalidation.h"
#include "platform/window/NonClient.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"
#include "platform/window/ZOrder.h"

namespace platform::window {

namespace {

// Commands outside this list, such as SW_SHOWNOACTIVATE, show the window without activating it.
bool Activates(int command) {
    return command == SW_SHOW || command == SW_SHOWNORMAL || command == SW_SHOWMAXIMIZED ||
           command == SW_RESTORE;
}

// Shows or hides without WM_SHOWWINDOW; what was under a hidden window is repainted.
void SetShown(Window& window, bool show) {
    if (window.IsShown() == show) {
        return;
    }
    if (show) {
        window.style |= WS_VISIBLE;
        Expose(ScreenArea(window));
        return;
    }
    // Area and visibility have to be read before WS_VISIBLE is cleared, and the exposure has to
    // follow the clearing, so that what lies beneath is repainted and not the window itself.
    RECT area = ScreenArea(window);
    bool wasOnScreen = window.IsVisibleOnScreen();
    LeaveSubtree(window);
    window.style &= ~WS_VISIBLE;
    if (wasOnScreen) {
        Expose(area);
    }
    // By now the window is hidden, so the activation can pass to its owner or another window.
    if (Manager().active == &window) {
        ActivateAnother(window);
    }
}

void Reorder(Window& window, HWND insertAfter) {
    if (insertAfter == HWND_TOP) {
        BringToTop(window);
    } else if (insertAfter == HWND_BOTTOM) {
        SendToBottom(window);
    } else if (insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) {
        // A child keeps its extended style but is still raised. HWND_NOTOPMOST raises the window
        // as well, after clearing the bit.
        if (!window.IsChild()) {
            window.exStyle = insertAfter == HWND_TOPMOST ? (window.exStyle | WS_EX_TOPMOST)
                                                         : (window.exStyle & ~WS_EX_TOPMOST);
        }
        BringToTop(window);
    } else if (Window* above = Manager().Find(insertAfter)) {
        PlaceBehind(window, *above);
    }
}

// Each flag keeps its part of the old rectangle, and the size is applied at the position already
// chosen. With a window at 10, 10 of 100 by 50, SWP_NOMOVE and a new size of 200 by 80 give 10,
// 10, 210, 90.
RECT NewRect(const Window& window, int x, int y, int width, int height, UINT flags) {
    RECT rect = window.rect;
    if ((flags & SWP_NOMOVE) == 0) {
        rect = PlacedRect(x, y, window.Width(), window.Height());
    }
    if ((flags & SWP_NOSIZE) == 0) {
        rect = PlacedRect(rect.left, rect.top, width, height);
    }
    return rect;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void ApplyRect(Window& window, const RECT& rect, bool redraw) {
    RECT before = window.rect;
    if (SameRect(before, rect)) {
        return;
    }
    // The old area is taken before the rectangle changes; the exposure then covers both places,
    // the uncovered one and the new one.
    RECT oldArea = ScreenArea(window);
    window.rect = rect;
    if (redraw && window.IsVisibleOnScreen()) {
        gdi::Region changed(oldArea);
        changed.Union(ScreenArea(window));
        Expose(changed);
    }
    // Position and size are compared separately: going from 0, 0, 100, 50 to 20, 0, 120, 50 keeps
    // the width at 100, so only WM_MOVE is sent.
    bool moved = before.left != rect.left || before.top != rect.top;
    bool sized = window.Width() != before.right - before.left ||
                 window.Height() != before.bottom - before.top;
    // The frame is fitted before the messages go out, so WM_SIZE reports the client size that
    // belongs to the new rectangle.
    FitFrame(window);
    if (moved) {
        Send(window, WM_MOVE, 0, MAKELPARAM(rect.left, rect.top));
    }
    if (sized) {
        Send(window, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(window.ClientWidth(), window.ClientHeight()));
    }
}

// Children are tried front to back, so the topmost one under the point wins, and the search goes
// on inside it. The point is relative to the client area of the given window; if no child takes
// it, the window itself is the answer.
Window* HitTest(Window& window, POINT point) {
    for (Window* child : window.children) {
        const RECT& r = child->rect;
        bool inside =
            point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom;
        // A disabled child is passed over and the point falls to what is behind it or to the
        // parent. A disabled top-level window is still hit and so shields the windows behind it.
        if (inside && child->IsShown() && (child->IsEnabled() || !child->IsChild())) {
            // The child's position and its inset are both taken off: for the point 120, 90 and a
            // child at 100, 60 with insets 2 and 20, the result is 18, 10.
            POINT inChild{
                gdi::AddCoordinates(point.x, -gdi::AddCoordinates(r.left, child->inset.left)),
                gdi::AddCoordinates(point.y, -gdi::AddCoordinates(r.top, child->inset.top))};
            return HitTest(*child, inChild);
        }
    }
    return &window;
}

BOOL MapOnePoint(HWND from, HWND to, HWND window, LPPOINT point) {
    if (Lookup(window) == nullptr || point == nullptr) {
        return FALSE;
    }
    MapWindowPoints(from, to, point, 1);
    return TRUE;
}

} // namespace

} // namespace platform::window

using namespace platform::window;
using platform::gdi::AddCoordinates;

BOOL ShowWindow(HWND handle, int command) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return FALSE;
    }
    bool wasShown = window->IsShown();
    // SW_MINIMIZE is treated as hiding; there is no separate minimised state here.
    bool show = command != SW_HIDE && command != SW_MINIMIZE;
    // WM_SHOWWINDOW goes out before the state changes, and only if it is going to change.
    if (show != wasShown) {
        Send(*window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        SetShown(*window, show);
    }
    // This also applies to a window that was already shown, so SW_SHOW can activate it. The return
    // value is the earlier visibility, not success.
    if (show && Activates(command) && CanActivate(*window)) {
        SetActiveWindow(handle);
    }
    return wasShown ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND handle) {
    Window* window = Lookup(handle);
    return window != nullptr && window->IsVisibleOnScreen() ? TRUE : FALSE;
}

BOOL MoveWindow(HWND handle, int x, int y, int width, int height, BOOL repaint) {
    // With SWP_NOZORDER the null passed as insertAfter is ignored; without it, null would equal
    // HWND_TOP and raise the window.
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0 : SWP_NOREDRAW);
    return SetWindowPos(handle, nullptr, x, y, width, height, flags);
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags) {
    Window* window = Lookup(handle);
    if (window == nullptr || window == &Manager().Desktop()) {
        return FALSE;
    }
    // The steps below send messages whose handlers may destroy the window, while the code goes on
    // using it.
    WindowRef held = Manager().Hold(handle);
    bool redraw = (flags & SWP_NOREDRAW) == 0;
    if ((flags & SWP_NOZORDER) == 0) {
        RECT area = ScreenArea(*window);
        Reorder(*window, insertAfter);
        if (redraw && window->IsVisibleOnScreen()) {
            Expose(area);
        }
    }
    ApplyRect(*window, NewRect(*window, x, y, width, height, flags), redraw);
    if ((flags & SWP_FRAMECHANGED) != 0) {
        UpdateFrame(*window);
    }
    // Showing wins if both flags are given. Unlike ShowWindow, this path sends no WM_SHOWWINDOW.
    if ((flags & SWP_SHOWWINDOW) != 0) {
        SetShown(*window, true);
    } else if ((flags & SWP_HIDEWINDOW) != 0) {
        SetShown(*window, false);
    }
    // Activation comes last because CanActivate demands a shown window, which the step above may
    // just have brought about.
    if ((flags & SWP_NOACTIVATE) == 0 && CanActivate(*window) && Manager().active != window) {
        SetActiveWindow(handle);
    }
    return TRUE;
}

BOOL GetClientRect(HWND handle, LPRECT rect) {
    Window* window = Lookup(handle);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = window->ClientRect();
    return TRUE;
}

BOOL GetWindowRect(HWND handle, LPRECT rect) {
    Window* window = Lookup(handle);
    if (window == nullptr || rect == nullptr) {
        return FALSE;
    }
    // The result is in screen coordinates and covers the whole window, frame included, for
    // children too.
    POINT origin = window->FrameOrigin();
    *rect = RECT{origin.x, origin.y, AddCoordinates(origin.x, window->Width()),
                 AddCoordinates(origin.y, window->Height())};
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT fromOrigin{0, 0};
    POINT toOrigin{0, 0};
    // A null handle stands for the screen, whose origin is 0, 0.
    if (from != nullptr) {
        Window* window = Lookup(from);
        if (window == nullptr) {
            return 0;
        }
        fromOrigin = window->ScreenOrigin();
    }
    if (to != nullptr) {
        Window* window = Lookup(to);
        if (window == nullptr) {
            return 0;
        }
        toOrigin = window->ScreenOrigin();
    }
    // Origins lie within +-2^30, so their negation and difference cannot overflow; nor can a
    // caller's point far outside, which is kept within +-2^30 like every coordinate.
    LONG dx = AddCoordinates(fromOrigin.x, -toOrigin.x);
    LONG dy = AddCoordinates(fromOrigin.y, -toOrigin.y);
    // The same offset is added to each point: with origins 100, 50 and 30, 20 it is 70, 30, so 5,
    // 5 becomes 75, 35. Null points are allowed, and the caller then gets just the offset.
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x = AddCoordinates(points[i].x, dx);
        points[i].y = AddCoordinates(points[i].y, dy);
    }
    // Two windows with the same origin also give 0, the value returned for a bad handle. Clearing
    // the last error marks this 0 as a success.
    SetLastError(0);
    // Each part is cut to 16 bits, dx in the low word, so a dx of -5 is stored as 0xFFFB and must
    // be read back as a signed short.
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

BOOL ClientToScreen(HWND handle, LPPOINT point) {
    return MapOnePoint(handle, nullptr, handle, point);
}

BOOL ScreenToClient(HWND handle, LPPOINT point) {
    return MapOnePoint(nullptr, handle, handle, point);
}

HWND WindowFromPoint(POINT point) {
    Window& desktop = Manager().Desktop();
    // A point over no other window gives the desktop's handle.
    return HitTest(desktop, point)->handle;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    Window* window = Lookup(parent);
    if (window == nullptr) {
        return nullptr;
    }
    if (point.x < 0 || point.y < 0 || point.x >= window->ClientWidth() ||
        point.y >= window->ClientHeight()) {
        return nullptr;
    }
    // Unlike HitTest this looks at direct children only, and hidden or disabled ones count as
    // well. A point in the client area but on no child gives the parent, while one outside gave
    // null above.
    for (Window* child : window->children) {
        const RECT& r = child->rect;
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom) {
            return child->handle;
        }
    }
    return parent;
}
