/*
 * Moves focus, capture and activation, which are three pointers in the window manager. A move
 * changes the pointer first and then tells the windows concerned; where a second message follows,
 * the pointer is checked again, because the first handler may have moved it. The exported
 * functions resolve and test handles before they use these moves. Activation and focus call each
 * other: WM_ACTIVATE by default leads to SetFocus, and SetFocus may activate, which ends because
 * the active pointer already names the new window.
 */
#include "platform/window/Focus.h"

#include "platform/display/Screen.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Dispatch.h"
#include "platform/window/StatusBar.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"
#include "platform/window/ZOrder.h"

namespace platform::window {

namespace {

HWND HandleOf(const Window* window) {
    return window == nullptr ? nullptr : window->handle;
}

void MoveFocus(Window* next) {
    WindowManager& manager = Manager();
    Window* previous = manager.focus;
    if (previous == next) {
        return;
    }
    // Set before WM_KILLFOCUS is sent, so GetFocus inside the handler reports the new window and a
    // SetFocus made there is not overwritten afterwards.
    manager.focus = next;
    if (previous != nullptr) {
        Send(*previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(HandleOf(next)), 0);
    }
    // A WM_KILLFOCUS handler may have moved the focus elsewhere or destroyed the target.
    if (next != nullptr && manager.focus == next && next->IsAlive()) {
        Send(*next, WM_SETFOCUS, reinterpret_cast<WPARAM>(HandleOf(previous)), 0);
    }
}

// Only the window losing the capture is told, with the handle of its successor or 0 in lParam; the
// new holder gets no message.
void MoveCapture(Window* next) {
    WindowManager& manager = Manager();
    Window* previous = manager.capture;
    if (previous == next) {
        return;
    }
    manager.capture = next;
    if (previous != nullptr) {
        Send(*previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(HandleOf(next)));
    }
}

Window* ActivationTarget(HWND handle) {
    Window* window = Lookup(handle);
    return window == nullptr ? nullptr : window->TopLevel();
}

void Activate(Window& topLevel) {
    WindowManager& manager = Manager();
    Window* previous = manager.active;
    // Raising comes before the early return, so activating the window that is already active still
    // brings it to the front.
    BringToTop(topLevel);
    if (previous == &topLevel) {
        return;
    }
    // A focus outside the new top-level window is given up first; one already inside it stays
    // where it is.
    if (manager.focus != nullptr && !manager.focus->IsDescendantOf(&topLevel)) {
        MoveFocus(nullptr);
    }
    manager.active = &topLevel;
    if (previous != nullptr) {
        Send(*previous, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(topLevel.handle));
    }
    // The WA_INACTIVE handler may have activated yet another window. That nested call has sent its
    // own messages, so this one must not announce a window that is no longer active.
    if (manager.active == &topLevel) {
        Send(topLevel, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(HandleOf(previous)));
    }
    CaptionChanged();
}

} // namespace

bool CanActivate(const Window& window) {
    // The lifetime must be exactly Alive, so a window in the middle of its destruction cannot
    // become active again.
    return window.lifetime == Lifetime::Alive && window.IsShown() && window.IsEnabled() &&
           (window.exStyle & WS_EX_NOACTIVATE) == 0 && !window.IsChild();
}

void LeaveSubtree(Window& window) {
    WindowManager& manager = Manager();
    if (manager.capture != nullptr && manager.capture->IsDescendantOf(&window)) {
        MoveCapture(nullptr);
    }
    if (manager.focus != nullptr && manager.focus->IsDescendantOf(&window)) {
        Window* parent = window.parent;
        bool parentTakesFocus = window.IsChild() && parent != nullptr && parent->IsAlive();
        MoveFocus(parentTakesFocus ? parent : nullptr);
    }
}

void ActivateAnother(Window& leaving) {
    WindowManager& manager = Manager();
    if (manager.active != &leaving) {
        return;
    }
    // Cleared before the search, so Activate sees no previous window and sends the leaving one no
    // WM_ACTIVATE.
    manager.active = nullptr;
    Window* owner = manager.Find(leaving.owner);
    if (owner != nullptr && CanActivate(*owner)) {
        Activate(*owner);
        return;
    }
    // Activate reorders this very list through BringToTop, so the loop has to return right after
    // it.
    for (Window* candidate : manager.Desktop().children) {
        if (candidate != &leaving && CanActivate(*candidate)) {
            Activate(*candidate);
            return;
        }
    }
    CaptionChanged();
}

} // namespace platform::window

using platform::window::Lookup;
using platform::window::Manager;
using platform::window::Window;

HWND SetFocus(HWND window) {
    HWND previous = GetFocus();
    if (window == nullptr) {
        platform::window::MoveFocus(nullptr);
        return previous;
    }
    Window* target = Lookup(window);
    // Null here means refusal, but a successful call also returns null when no window had the
    // focus before.
    if (target == nullptr || target->lifetime != platform::window::Lifetime::Alive ||
        !target->IsEnabled()) {
        return nullptr;
    }
    Window* topLevel = target->TopLevel();
    // Activation comes first because its WM_ACTIVATE may put the focus on the top-level window
    // itself; the MoveFocus below then takes it on to the target.
    if (topLevel != Manager().active && platform::window::CanActivate(*topLevel)) {
        platform::window::Activate(*topLevel);
    }
    platform::window::MoveFocus(target);
    return previous;
}

HWND GetFocus() {
    return platform::window::HandleOf(Manager().focus);
}

HWND SetCapture(HWND window) {
    HWND previous = GetCapture();
    // A handle that is not found leaves the current capture in place; ending it is the job of
    // ReleaseCapture.
    if (Window* target = Lookup(window)) {
        platform::window::MoveCapture(target);
    }
    return previous;
}

BOOL ReleaseCapture() {
    platform::window::MoveCapture(nullptr);
    return TRUE;
}

HWND GetCapture() {
    return platform::window::HandleOf(Manager().capture);
}

HWND SetActiveWindow(HWND window) {
    HWND previous = GetActiveWindow();
    Window* topLevel = platform::window::ActivationTarget(window);
    // The handle may name a child, in which case its top-level window is activated.
    if (topLevel == nullptr || !platform::window::CanActivate(*topLevel)) {
        return nullptr;
    }
    platform::window::Activate(*topLevel);
    return previous;
}

HWND GetActiveWindow() {
    return platform::window::HandleOf(Manager().active);
}

BOOL SetForegroundWindow(HWND window) {
    Window* topLevel = platform::window::ActivationTarget(window);
    if (topLevel == nullptr || !platform::window::CanActivate(*topLevel)) {
        return FALSE;
    }
    platform::window::Activate(*topLevel);
    // The foreground is the desktop's: the program's screen comes in front of the others.
    platform::display::Current().BringToForeground();
    return TRUE;
}

HWND GetForegroundWindow() {
    return GetActiveWindow();
}

BOOL EnableWindow(HWND window, BOOL enable) {
    Window* target = Lookup(window);
    if (target == nullptr) {
        return FALSE;
    }
    bool wasDisabled = !target->IsEnabled();
    // The window is already in the wanted state: with enable = FALSE on a disabled window both
    // sides are true, and TRUE comes back without a message. The result is the earlier disabled
    // state, not success.
    if (wasDisabled == !enable) {
        return wasDisabled;
    }
    if (enable) {
        target->style &= ~WS_DISABLED;
    } else {
        // Focus and capture leave before the bit is set, so their handlers still see an enabled
        // window.
        platform::window::LeaveSubtree(*target);
        target->style |= WS_DISABLED;
    }
    platform::window::Send(*target, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    Window* target = Lookup(window);
    return target != nullptr && target->IsEnabled();
}
