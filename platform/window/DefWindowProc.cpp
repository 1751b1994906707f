/*
 * Gives the default answer to messages that a window procedure passes on. It covers erasing, text
 * storage, control colours, closing and focus on activation; other messages, and unknown windows,
 * get 0.
 */
#include "platform/gdi/Gdi.h"
#include "platform/window/StatusBar.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>

namespace platform::window {

namespace {

// The result tells the sender whether the background was erased: 1 after filling, 0 when the class
// has no brush.
LRESULT EraseWithClassBrush(Window& window, HDC dc) {
    HBRUSH brush =
        window.windowClass == nullptr ? nullptr : window.windowClass->description.hbrBackground;
    if (brush == nullptr) {
        return 0;
    }
    RECT client = window.ClientRect();
    FillRect(dc, &client, brush);
    return 1;
}

LRESULT SetText(Window& window, LPCWSTR text) {
    window.text = text != nullptr ? text : u"";
    // Only the active window's text change is announced through CaptionChanged.
    if (&window == Manager().active) {
        CaptionChanged();
    }
    return TRUE;
}

LRESULT CopyText(const Window& window, WPARAM capacity, LPWSTR buffer) {
    if (buffer == nullptr || capacity == 0) {
        return 0;
    }
    // The capacity includes the terminator: "Hello" with capacity 4 is copied as "Hel" and returns
    // 3. A capacity of 0 was turned away above, since subtracting 1 would wrap to a huge count.
    std::size_t count = std::min<std::size_t>(window.text.size(), capacity - 1);
    std::copy_n(window.text.begin(), count, buffer);
    buffer[count] = 0;
    return static_cast<LRESULT>(count);
}

// Edits and list boxes sit on the window colour, every other control on the face colour.
LRESULT ControlColours(UINT message, HDC dc) {
    bool onWindow = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    int background = onWindow ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(dc, GetSysColor(onWindow ? COLOR_WINDOWTEXT : COLOR_BTNTEXT));
    SetBkColor(dc, GetSysColor(background));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(background));
}

// The BeginPaint and EndPaint pair marks the area as painted; without it WM_PAINT would keep
// coming back.
void PaintNothing(HWND handle) {
    PAINTSTRUCT paint;
    BeginPaint(handle, &paint);
    EndPaint(handle, &paint);
}

} // namespace

} // namespace platform::window

using namespace platform::window;

LRESULT DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Manager().Find(handle);
    if (window == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_NCCREATE:
        // CreateWindowExW takes 0 as a refusal, so the general default would stop the window from
        // being created.
        return TRUE;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    case WM_PAINT:
        PaintNothing(handle);
        return 0;
    case WM_ERASEBKGND:
        return EraseWithClassBrush(*window, reinterpret_cast<HDC>(wParam));
    case WM_SETTEXT:
        return SetText(*window, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT:
        return CopyText(*window, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->text.size());
    case WM_ACTIVATE:
        // Activate has set the active window before it sends this, so SetFocus moves the focus
        // without activating again.
        if (LOWORD(wParam) != WA_INACTIVE) {
            SetFocus(handle);
        }
        return 0;
    case WM_CANCELMODE:
        // A capture held by another window is left alone.
        if (GetCapture() == handle) {
            ReleaseCapture();
        }
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return ControlColours(message, reinterpret_cast<HDC>(wParam));
    default:
        return 0;
    }
}
