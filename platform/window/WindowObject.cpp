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

POINT Window::ScreenOrigin() const {
    POINT origin{0, 0};
    for (const Window* window = this; window != nullptr; window = window->parent) {
        origin.x += window->rect.left + window->inset.left;
        origin.y += window->rect.top + window->inset.top;
    }
    return origin;
}

POINT Window::FrameOrigin() const {
    POINT origin = ScreenOrigin();
    return POINT{origin.x - inset.left, origin.y - inset.top};
}

Window* Window::TopLevel() {
    Window* window = this;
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
