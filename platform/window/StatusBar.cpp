#include "platform/window/StatusBar.h"

#include "platform/display/Screen.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

namespace platform::window {

namespace {

constexpr const char16_t* kClassName = u"StatusBar";

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_ACTIVECAPTION));
    EndPaint(window, &paint);
}

LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        Paint(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void RegisterStatusBarClass() {
    WNDCLASSW description{};
    description.lpfnWndProc = StatusBarProc;
    description.lpszClassName = kClassName;
    if (Manager().classes.Find(kClassName) == nullptr) {
        RegisterClassW(&description);
    }
}

} // namespace

void EnsureStatusBar() {
    WindowManager& manager = Manager();
    if (manager.statusBar != nullptr) {
        return;
    }
    RegisterStatusBarClass();
    // Marks the bar as being made, so that creating it does not try again.
    manager.statusBar = GetDesktopWindow();
    manager.statusBar = CreateWindowExW(
        WS_EX_TOPMOST | WS_EX_NOACTIVATE, kClassName, nullptr, WS_POPUP | WS_VISIBLE, 0, 0,
        display::kScreenWidth, display::kStatusBarHeight, nullptr, nullptr, nullptr, nullptr);
}

void CaptionChanged() {
    HWND statusBar = Manager().statusBar;
    if (statusBar != nullptr && statusBar != GetDesktopWindow()) {
        InvalidateRect(statusBar, nullptr, FALSE);
    }
}

} // namespace platform::window
