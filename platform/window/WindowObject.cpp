/*
 * Answers questions of visibility, position and ancestry by walking the parent pointers from a
 * window up to the desktop, whose null parent ends each walk. Nothing is cached, so a moved or
 * hidden ancestor counts at the next call.
 */
#include "platform/window/WindowObject.h"

namespace platform::window {

bool Window::IsVisibleOnScreen() const {
    for (const Window* window = this; window != nullptr; window = window->parent) {
        if (!window->IsShown()) {
            return false;
        }
    }
    return true;
}

RECT PlacedRect(int x, int y, int width, int height) {
    LONG left = gdi::AddCoordinates(x, 0);
    LONG top = gdi::AddCoordinates(y, 0);
    // The far edges are measured from the already limited left and top, not from the raw x and y.
    return RECT{left, top, gdi::AddCoordinates(left, std::max(width, 0)),
                gdi::AddCoordinates(top, std::max(height, 0))};
}

POINT Window::ScreenOrigin() const {
    POINT origin{0, 0};
    for (const Window* window = this; window != nullptr; window = window->parent) {
        // With a child at left 10 and inset 2 in a parent at left 100 and inset 3, the sum is 115;
        // FrameOrigin then takes off the child's own inset and gives 113.
        origin.x = gdi::AddCoordinates(origin.x,
                                       gdi::AddCoordinates(window->rect.left, window->inset.left));
        origin.y =
            gdi::AddCoordinates(origin.y, gdi::AddCoordinates(window->rect.top, window->inset.top));
    }
    return origin;
}

POINT Window::FrameOrigin() const {
    POINT origin = ScreenOrigin();
    return POINT{gdi::AddCoordinates(origin.x, -inset.left),
                 gdi::AddCoordinates(origin.y, -inset.top)};
}

Window* Window::TopLevel() {
    Window* window = this;
    // Stops one step below the root; the desktop itself, or a window without a parent, is returned
    // unchanged.
    while (window->parent != nullptr && window->parent->parent != nullptr) {
        window = window->parent;
    }
    return window;
}

bool Window::IsDescendantOf(const Window* ancestor) const {
    for (const Window* window = this; window != nullptr; window = window->parent) {
        if (window == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace platform::window
