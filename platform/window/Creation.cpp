/*
 * Creates windows and takes them apart again. Creation resolves the class and the parent, fills in
 * a window object, hands it to the manager and links it into the tree, and only then sends the
 * creation messages, so a handler already works with a real handle and position. Destruction deals
 * with the owned windows first, moves focus, capture and activation away, and then tears down the
 * subtree. Each message may run a handler that destroys the window, so references are held across
 * the sends and the window's state is tested again afterwards.
 */
#include "platform/display/Screen.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Focus.h"
#include "platform/window/Invalidation.h"
#include "platform/window/NonClient.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/StatusBar.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"
#include "platform/window/ZOrder.h"

#include <algorithm>

namespace platform::window {

namespace {

// CW_USEDEFAULT gives a top-level window the work area and a child window nothing.
RECT InitialRect(int x, int y, int width, int height, bool child) {
    const RECT& work = display::kWorkArea;
    // Only x is tested and y follows it: a child created with x = CW_USEDEFAULT and y = 50 starts
    // at 0, 0. Width decides for the height in the same way.
    if (x == CW_USEDEFAULT) {
        x = child ? 0 : work.left;
        y = child ? 0 : work.top;
    }
    if (width == CW_USEDEFAULT) {
        width = child ? 0 : work.right - work.left;
        height = child ? 0 : work.bottom - work.top;
    }
    return PlacedRect(x, y, width, height);
}

// Without WS_CHILD the window hangs under the desktop, and the caller's parent matters only as an
// owner, which OwnerFor works out. A null result ends the creation.
Window* ParentFor(DWORD style, HWND parent) {
    if ((style & WS_CHILD) == 0) {
        return &Manager().Desktop();
    }
    if (parent == nullptr) {
        SetLastError(ERROR_TLW_WITH_WSCHILD);
        return nullptr;
    }
    return Lookup(parent);
}

HWND OwnerFor(DWORD style, HWND parent) {
    if ((style & WS_CHILD) != 0 || parent == nullptr) {
        return nullptr;
    }
    // The owner is raised to a top-level window: naming a button as the parent of a dialog makes
    // the window around that button the owner. An unknown handle means no owner, not a failed
    // creation.
    Window* owner = Manager().Find(parent);
    return owner == nullptr ? nullptr : owner->TopLevel()->handle;
}

void SendGeometry(Window& window) {
    Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(window.ClientWidth(), window.ClientHeight()));
    Send(window, WM_MOVE, 0, MAKELPARAM(window.rect.left, window.rect.top));
}

// Focus, capture and active are raw pointers and would go on naming a dead window. They are
// cleared without messages, because by now the window has had its WM_NCDESTROY.
void PurgeReferences(Window& window) {
    WindowManager& manager = Manager();
    manager.timers.KillAll(window.handle);
    PurgePosted(window.handle);
    CloseWindowDCs(window.handle);
    std::erase_if(manager.hotKeys,
                  [&](const HotKey& hotKey) { return hotKey.window == window.handle; });
    if (manager.focus == &window) {
        manager.focus = nullptr;
    }
    if (manager.capture == &window) {
        manager.capture = nullptr;
    }
    if (manager.active == &window) {
        manager.active = nullptr;
    }
}

// WM_DESTROY goes to a window before its children, WM_NCDESTROY after them.
void DestroyTree(Window& window) {
    WindowRef held = Manager().Hold(window.handle);
    // Marked before WM_DESTROY goes out, so a handler that calls DestroyWindow on the same window
    // gets TRUE at once instead of starting a second teardown.
    window.lifetime = Lifetime::Destroying;
    Send(window, WM_DESTROY, 0, 0);
    // Handlers may add or remove children, so the front is read afresh on each pass. Each pass
    // must also shorten the list: a child already being destroyed further up the call stack is
    // just unlinked, or the loop would not end.
    while (!window.children.empty()) {
        Window& child = *window.children.front();
        if (child.lifetime == Lifetime::Alive) {
            DestroyTree(child);
        } else {
            Unlink(child);
        }
    }
    Send(window, WM_NCDESTROY, 0, 0);
    PurgeReferences(window);
    ForgetScrollTracking(window);
    Unlink(window);
    window.lifetime = Lifetime::Destroyed;
    Manager().Forget(window.handle);
}

void DestroyOwnedWindows(const Window& owner) {
    // Destroying a window changes the desktop's child list, so the owned windows are collected
    // first. Handles are kept instead of pointers because one window's handler may destroy the
    // next.
    std::vector<HWND> owned;
    for (const Window* candidate : Manager().Desktop().children) {
        if (candidate->owner == owner.handle) {
            owned.push_back(candidate->handle);
        }
    }
    for (HWND handle : owned) {
        DestroyWindow(handle);
    }
}

} // namespace

} // namespace platform::window

using namespace platform::window;

HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                     LPVOID param) {
    auto windowClass = Manager().classes.Find(className);
    if (windowClass == nullptr) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* parentWindow = ParentFor(style, parent);
    if (parentWindow == nullptr) {
        return nullptr;
    }
    if (parentWindow == &Manager().Desktop()) {
        EnsureStatusBar();
    }
    auto window = std::make_shared<Window>();
    window->windowClass = windowClass;
    window->procedure = windowClass->description.lpfnWndProc;
    window->owner = OwnerFor(style, parent);
    window->rect = InitialRect(x, y, width, height, (style & WS_CHILD) != 0);
    // The visible bit is held back so that the ShowWindow call at the end finds a hidden window
    // and goes through its full showing steps. The CREATESTRUCTW still carries the style as the
    // caller gave it.
    window->style = style & ~WS_VISIBLE;
    window->exStyle = exStyle;
    window->id = (style & WS_CHILD) != 0 ? reinterpret_cast<LONG_PTR>(menu) : 0;
    window->instance = instance;
    window->text = windowName != nullptr ? windowName : u"";
    window->extraBytes.assign(static_cast<std::size_t>(windowClass->description.cbWndExtra), 0);
    FitFrame(*window);
    HWND handle = Manager().Adopt(window);
    // A child goes behind its earlier siblings, a top-level window in front of the others.
    Link(*window, *parentWindow, (style & WS_CHILD) != 0 ? Placement::Bottom : Placement::Top);

    CREATESTRUCTW create{param,
                         instance,
                         menu,
                         parent,
                         window->Height(),
                         window->Width(),
                         window->rect.top,
                         window->rect.left,
                         static_cast<LONG>(style),
                         windowName,
                         className,
                         exStyle};
    // Either handler can refuse the window, WM_NCCREATE with 0 and WM_CREATE with -1; after the
    // first refusal WM_CREATE is not sent.
    if (Send(*window, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&create)) == 0 ||
        Send(*window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(handle);
        return nullptr;
    }
    if (!window->IsAlive()) {
        return nullptr;
    }
    SendGeometry(*window);
    if ((style & WS_VISIBLE) != 0 && window->IsAlive()) {
        ShowWindow(handle, SW_SHOW);
    }
    return window->IsAlive() ? handle : nullptr;
}

BOOL DestroyWindow(HWND handle) {
    Window* window = Lookup(handle);
    if (window == nullptr || window == &Manager().Desktop()) {
        return FALSE;
    }
    if (window->lifetime != Lifetime::Alive) {
        return TRUE;
    }
    WindowRef held = Manager().Hold(handle);
    DestroyOwnedWindows(*window);
    // Area and visibility are read while the window still counts as shown; once WS_VISIBLE is
    // cleared, there would be no telling whether anything needs repainting.
    RECT area = ScreenArea(*window);
    bool wasShown = window->IsVisibleOnScreen();
    LeaveSubtree(*window);
    window->style &= ~WS_VISIBLE;
    if (wasShown) {
        Expose(area);
    }
    ActivateAnother(*window);
    DestroyTree(*window);
    if (handle == Manager().statusBar) {
        Manager().statusBar = nullptr;
    }
    return TRUE;
}

BOOL IsWindow(HWND handle) {
    return handle != nullptr && Manager().Find(handle) != nullptr ? TRUE : FALSE;
}
