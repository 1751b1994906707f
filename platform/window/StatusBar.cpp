/*
 * Makes a topmost window across the top of the screen and paints the foreground window's caption
 * in it. CaptionChanged only invalidates the bar; the paint that follows looks up the foreground
 * window afresh, so no caption is stored here. The handle in the window manager is the shared
 * state: null before the bar is made, the desktop window while it is being made, then the bar
 * itself.
 */
#include "platform/window/StatusBar.h"

#include "platform/display/Screen.h"
#include "platform/font/StockFont.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/ShellHooks.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

namespace platform::window {

namespace {

constexpr const char16_t* kClassName = u"StatusBar";
constexpr int kCaptionIndent = 4;
// A negative height asks for the height of the characters, 12 pixels, rather than of the whole
// line cell.
constexpr LONG kCaptionHeight = -12;

HFONT CaptionFont() {
    // Made on the first paint that needs it and kept for all later ones, so Paint must not delete
    // it.
    static HFONT font = [] {
        LOGFONTW description{};
        description.lfHeight = kCaptionHeight;
        description.lfWeight = FW_BOLD;
        return font::CreateDesktopFont(description);
    }();
    return font;
}

void Paint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_ACTIVECAPTION));
    HWND foreground = GetForegroundWindow();
    // With no foreground window found, the bar stays a plain strip in the caption colour.
    if (Window* shown = Manager().Find(foreground)) {
        HGDIOBJ previous = SelectObject(dc, CaptionFont());
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_CAPTIONTEXT));
        RECT text{client.left + kCaptionIndent, client.top, client.right - kCaptionIndent,
                  client.bottom};
        // DT_VCENTER works only together with DT_SINGLELINE, and DT_NOPREFIX draws an ampersand in
        // a caption as it is.
        DrawTextW(dc, shown->text.c_str(), static_cast<int>(shown->text.size()), &text,
                  DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        SelectObject(dc, previous);
    }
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
    MarkAsDesktopBar(manager.statusBar);
}

void CaptionChanged() {
    HWND statusBar = Manager().statusBar;
    // While the bar is being made the handle is the desktop's, and invalidating that would repaint
    // the wrong window. The shell is told in either case.
    if (statusBar != nullptr && statusBar != GetDesktopWindow()) {
        InvalidateRect(statusBar, nullptr, FALSE);
    }
    TellShellForegroundChanged();
}

} // namespace platform::window
