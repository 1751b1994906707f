// The window tree: parents, owners, siblings, children, and finding windows in it.

#include "platform/kernel/LastError.h"
#include "platform/window/ClassTable.h"
#include "platform/window/Invalidation.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"
#include "platform/window/ZOrder.h"

#include <algorithm>

namespace platform::window {

namespace {

// The index is signed so that Sibling can step off either end: -1 and the list's size both give
// null.
HWND HandleAt(const std::vector<Window*>& windows, std::ptrdiff_t index) {
    if (index < 0 || index >= static_cast<std::ptrdiff_t>(windows.size())) {
        return nullptr;
    }
    return windows[static_cast<std::size_t>(index)]->handle;
}

HWND Sibling(const Window& window, UINT relation) {
    if (window.parent == nullptr) {
        return nullptr;
    }
    const auto& siblings = window.parent->children;
    // The list runs from front to back, so the next sibling lies behind this window and the
    // previous one in front. For the last of three, self is 2, and GW_HWNDNEXT asks for index 3
    // and gets null.
    auto self = std::find(siblings.begin(), siblings.end(), &window) - siblings.begin();
    switch (relation) {
    case GW_HWNDFIRST:
        return HandleAt(siblings, 0);
    case GW_HWNDLAST:
        return HandleAt(siblings, static_cast<std::ptrdiff_t>(siblings.size()) - 1);
    case GW_HWNDNEXT:
        return HandleAt(siblings, self + 1);
    default:
        return HandleAt(siblings, self - 1);
    }
}

// Puts each window directly before its own descendants, so a parent is always reported ahead of
// its children.
void CollectDescendants(const Window& window, std::vector<HWND>& handles) {
    for (const Window* child : window.children) {
        handles.push_back(child->handle);
        CollectDescendants(*child, handles);
    }
}

bool Matches(const Window& window, LPCWSTR className, LPCWSTR windowName) {
    // A null class name or window name matches anything. A class given as an atom is a small
    // number in a pointer's place, so it must be compared as a number and never read as a string.
    // Class names ignore case; the window text has to match exactly.
    bool classMatches = className == nullptr ||
                        (window.windowClass != nullptr &&
                         (IS_INTRESOURCE(className)
                              ? window.windowClass->atom == reinterpret_cast<ULONG_PTR>(className)
                              : EqualsIgnoringCase(window.windowClass->name, className)));
    return classMatches && (windowName == nullptr || window.text == windowName);
}

} // namespace

} // namespace platform::window

using namespace platform::window;

BOOL IsChild(HWND parent, HWND handle) {
    Window* ancestor = Manager().Find(parent);
    Window* window = Manager().Find(handle);
    // Descendants at any depth count, but a window is not its own child.
    return ancestor != nullptr && window != nullptr && window != ancestor &&
                   window->IsDescendantOf(ancestor)
               ? TRUE
               : FALSE;
}

HWND GetParent(HWND handle) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return nullptr;
    }
    if (window->IsChild()) {
        return window->parent->handle;
    }
    // A top-level window reports its owner only if it has WS_POPUP; for others the result is null
    // even when an owner is set, and GetWindow with GW_OWNER still finds it.
    return (window->style & WS_POPUP) != 0 ? window->owner : nullptr;
}

HWND SetParent(HWND handle, HWND newParent) {
    Window* window = Lookup(handle);
    Window* parent = newParent == nullptr ? &Manager().Desktop() : Lookup(newParent);
    // Moving a window beneath one of its own descendants would close the tree into a loop, so it
    // is refused, as is moving the desktop.
    if (window == nullptr || parent == nullptr || window == &Manager().Desktop() ||
        parent->IsDescendantOf(window)) {
        return nullptr;
    }
    Window* previous = window->parent;
    bool wasShown = window->IsVisibleOnScreen();
    // The rectangle is relative to the parent, so the old screen area must be worked out before
    // the window is unlinked. The rectangle itself stays the same: a window at 10, 10 appears at
    // 10, 10 in its new parent.
    RECT oldArea = ScreenArea(*window);
    Unlink(*window);
    Link(*window, *parent, Placement::Top);
    if (wasShown) {
        Expose(oldArea);
    }
    // Visibility is asked again because the new parent may be hidden although the old one was on
    // screen, or the reverse.
    if (window->IsVisibleOnScreen()) {
        Expose(ScreenArea(*window));
    }
    return previous == &Manager().Desktop() ? GetDesktopWindow() : previous->handle;
}

HWND GetWindow(HWND handle, UINT relation) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return nullptr;
    }
    switch (relation) {
    case GW_OWNER:
        return window->owner;
    case GW_CHILD:
        // The first child in the list is the topmost one.
        return HandleAt(window->children, 0);
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
        return Sibling(*window, relation);
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

HWND GetDesktopWindow() {
    return Manager().Desktop().handle;
}

BOOL EnumChildWindows(HWND parent, WNDENUMPROC procedure, LPARAM lParam) {
    // A null parent walks the desktop's whole tree, not just the top-level windows.
    Window* window = parent == nullptr ? &Manager().Desktop() : Lookup(parent);
    if (window == nullptr || procedure == nullptr) {
        return FALSE;
    }
    // The procedure may create or destroy windows; walk a snapshot and skip the dead.
    std::vector<HWND> handles;
    CollectDescendants(*window, handles);
    for (HWND handle : handles) {
        // The procedure ends the walk by returning 0, and the function still returns TRUE.
        if (IsWindow(handle) && !procedure(handle, lParam)) {
            break;
        }
    }
    return TRUE;
}

HWND FindWindowW(LPCWSTR className, LPCWSTR windowName) {
    // Only top-level windows are searched, front to back, so the frontmost match wins. One that is
    // already being destroyed is passed over.
    for (const Window* window : Manager().Desktop().children) {
        if (window->lifetime == Lifetime::Alive && Matches(*window, className, windowName)) {
            return window->handle;
        }
    }
    return nullptr;
}

int GetDlgCtrlID(HWND handle) {
    Window* window = Lookup(handle);
    // The id is the menu argument given at creation. As 0 also stands for an unknown or non-child
    // window, it cannot be told from a child whose id is 0.
    return window != nullptr && window->IsChild() ? static_cast<int>(window->id) : 0;
}

HWND GetDlgItem(HWND dialog, int id) {
    Window* window = Lookup(dialog);
    if (window == nullptr) {
        return nullptr;
    }
    for (const Window* child : window->children) {
        // Windows without WS_CHILD are created with id 0 and would otherwise answer a search for
        // 0. Only direct children are looked at, and among equal ids the frontmost is returned.
        if (child->IsChild() && static_cast<int>(child->id) == id) {
            return child->handle;
        }
    }
    return nullptr;
}
