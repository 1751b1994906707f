// One window as the window manager keeps it. Windows are shared: the handle table holds one
// reference and every dispatch holds another, so a procedure may destroy its own window.
#pragma once

#include "platform/gdi/Region.h"
#include "platform/window/WindowClass.h"
#include "platform/window/WindowFunctions.h"

#include "platform/window/ScrollBarState.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace platform::window {

struct ClassEntry;

enum class Lifetime { Alive, Destroying, Destroyed };

// A window's rectangle at (x, y) of that size (a negative size is 0), its edges kept within
// +-2^30 like every coordinate, so that no sum on the way to the screen can overflow.
RECT PlacedRect(int x, int y, int width, int height);

class Window {
public:
    HWND handle = nullptr;
    std::shared_ptr<const ClassEntry> windowClass;
    WNDPROC procedure = nullptr;
    Window* parent = nullptr;      // the desktop for top-level windows
    HWND owner = nullptr;          // top-level windows only
    std::vector<Window*> children; // z-order, the topmost first
    RECT rect{};  // the whole window, frame included, in the parent's client coordinates
    RECT inset{}; // the frame's width on each side of the client area
    DWORD style = 0;
    DWORD exStyle = 0;
    LONG_PTR id = 0; // child windows: the control identifier
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::u16string text;
    std::vector<unsigned char> extraBytes;
    std::vector<std::pair<std::u16string, HANDLE>> properties;
    ScrollBarState scrollBars[2]; // SB_HORZ, SB_VERT
    gdi::Region update;           // invalid part, in client coordinates
    bool erasePending = false;
    bool frameDirty = false;  // the frame needs drawing before the next paint
    bool barsChanged = false; // a scroll bar changed: drawn again if it moved on the screen
    bool desktopBar = false;  // the status bar or the soft-key bar: the desktop's, no program's
    Lifetime lifetime = Lifetime::Alive;

    bool IsChild() const { return (style & WS_CHILD) != 0; }
    bool IsShown() const { return (style & WS_VISIBLE) != 0; }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
    bool IsAlive() const { return lifetime != Lifetime::Destroyed; }
    int Width() const { return rect.right - rect.left; }
    int Height() const { return rect.bottom - rect.top; }
    int ClientWidth() const { return std::max(0, Width() - inset.left - inset.right); }
    int ClientHeight() const { return std::max(0, Height() - inset.top - inset.bottom); }
    RECT ClientRect() const { return RECT{0, 0, ClientWidth(), ClientHeight()}; }
    bool HasFrame() const {
        return inset.left != 0 || inset.top != 0 || inset.right != 0 || inset.bottom != 0;
    }
    // True when the window and every ancestor are shown.
    bool IsVisibleOnScreen() const;
    // The top-left corner of the client area in screen coordinates.
    POINT ScreenOrigin() const;
    // The top-left corner of the window (its frame included) in screen coordinates.
    POINT FrameOrigin() const;
    // The child window that is neither the desktop nor below it: the top-level ancestor.
    Window* TopLevel();
    bool IsDescendantOf(const Window* ancestor) const;
};

using WindowRef = std::shared_ptr<Window>;

} // namespace platform::window
