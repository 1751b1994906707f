// A parent window for control tests: it records the notifications its controls send and
// answers WM_CTLCOLOR* with a brush of a chosen colour.
#pragma once

#include "platform/Windows.h"
#include "platform/harness/Harness.h"

#include <vector>

namespace platform::controls::testing {

struct Notification {
    int id;
    WORD code;
    bool operator==(const Notification&) const = default;
};

class ControlHost {
public:
    ControlHost();
    ~ControlHost();

    harness::Harness& Harness() { return harness_; }
    HWND Window() const { return window_; }
    // A visible control at a rectangle of the host's client area (the host is at 0, 20).
    HWND Create(LPCWSTR className, DWORD style, RECT rect, int id = 100, LPCWSTR text = u"");
    // The colour handed out for WM_CTLCOLOR* (the text colour stays the system's).
    void SetControlColour(COLORREF colour);

    std::vector<Notification> notifications;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    harness::Harness harness_;
    HWND window_ = nullptr;
    HBRUSH brush_ = nullptr;
    static ControlHost* current_;
};

} // namespace platform::controls::testing
