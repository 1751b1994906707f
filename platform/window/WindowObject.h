// One window as the window manager keeps it. Windows are shared: the handle table holds one
// reference and every dispatch holds another, so a procedure may destroy its own window.
#pragma once

#include "platform/gdi/Region.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowFunctions.h"

#include <memory>
#include <string>
#include <vector>

namespace platform::window {

struct ClassEntry;

enum class Lifetime { Alive, Destroying, Destroyed };

class Window {
public:
    HWND handle = nullptr;
    std::shared_ptr<const ClassEntry> windowClass;
    WNDPROC procedure = nullptr;
    Window* parent = nullptr;      // the desktop for top-level windows
    HWND owner = nullptr;          // top-level windows only
    std::vector<Window*> children; // z-order, the topmost first
    RECT rect{};                   // in the parent's client coordinates
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0; // child windows: the control identifier
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::u16string text;
    std::vector<unsigned char> extraBytes;
    gdi::Region update; // invalid part, in client coordinates
    bool erasePending = false;
    Lifetime lifetime = Lifetime::Alive;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsShown() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
    bool IsAlive() const { return lifetime != Lifetime::Destroyed; }
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    RECT ClientRect() const { return RECT{0, 0, Width(), Height()}; }
    // True when the window and every ancestor are shown.
    bool IsVisibleOnScreen() const;
    // The top-left corner of the client area in screen coordinates.
    POINT ScreenOrigin() const;
    // The child window that is neither the desktop nor below it: the top-level ancestor.
    Window* TopLevel();
    bool IsDescendantOf(const Window* ancestor) const;
};

using WindowRef = std::shared_ptr<Window>;

} // namespace platform::window
