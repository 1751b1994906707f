/*
 * Gives control tests a real parent window and drives the message pump around it. The constructor
 * registers the classes and opens the host window; Create then adds children to it and pumps until
 * they are painted. What the children send back arrives in the static Procedure, which finds the
 * host through current_, so only one ControlHost may be alive at a time. WM_COMMAND becomes an
 * entry in notifications, and colour requests get brush_ once a colour has been set.
 */
#include "ControlHost.h"

namespace platform::controls::testing {

ControlHost* ControlHost::current_ = nullptr;

ControlHost::ControlHost() {
    current_ = this;
    RegisterStandardControls();
    WNDCLASSW description{};
    description.lpfnWndProc = Procedure;
    description.lpszClassName = u"ControlHost";
    description.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&description);
    window_ = CreateWindowExW(0, u"ControlHost", u"Host", WS_VISIBLE, 0, 20, 176, 180, nullptr,
                              nullptr, nullptr, nullptr);
    harness_.PumpUntilIdle();
}

ControlHost::~ControlHost() {
    // The window goes first, while current_ and the brush are still valid for messages sent during
    // destruction.
    DestroyWindow(window_);
    if (brush_ != nullptr) {
        DeleteObject(brush_);
    }
    current_ = nullptr;
}

HWND ControlHost::Create(LPCWSTR className, DWORD style, RECT rect, int id, LPCWSTR text) {
    HWND control =
        CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, window_,
                        reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
    harness_.PumpUntilIdle();
    return control;
}

// Replaces the brush without repainting; a control already on screen must be invalidated to show
// it.
void ControlHost::SetControlColour(COLORREF colour) {
    if (brush_ != nullptr) {
        DeleteObject(brush_);
    }
    brush_ = CreateSolidBrush(colour);
}

LRESULT CALLBACK ControlHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    ControlHost* host = current_;
    if (host != nullptr && message == WM_COMMAND) {
        host->notifications.push_back(Notification{LOWORD(wParam), HIWORD(wParam)});
        return 0;
    }
    bool colour = message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC;
    if (host != nullptr && colour && host->brush_ != nullptr) {
        // Keeps text from painting its own background box over the brush.
        SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
        return reinterpret_cast<LRESULT>(host->brush_);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace platform::controls::testing
