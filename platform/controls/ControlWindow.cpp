/*
 * Ties one heap-allocated state object to each control window and supplies the behaviour the
 * controls have in common. ControlProcedure attaches the state on WM_NCCREATE, offers messages to
 * HandleCommonMessage before the control's own handler, and detaches the state on WM_NCDESTROY.
 * The state pointer sits in the window's extra bytes, so the class must be registered through
 * RegisterControlClass, which reserves them. The remaining functions read the font and text for
 * painting and report to the parent.
 */
#include "platform/controls/ControlWindow.h"

#include "platform/gdi/Gdi.h"

namespace platform::controls {

namespace {

constexpr int kStateOffset = 0;

} // namespace

void AttachState(HWND window, ControlState* state) {
    SetWindowLongPtrW(window, kStateOffset, reinterpret_cast<LONG_PTR>(state));
}

ControlState* StateOf(HWND window) {
    return reinterpret_cast<ControlState*>(GetWindowLongPtrW(window, kStateOffset));
}

// The virtual destructor lets the derived state be deleted through the base pointer. Clearing the
// slot makes StateOf return null, so a later message goes to DefWindowProcW instead of a freed
// object.
void DetachState(HWND window) {
    delete StateOf(window);
    SetWindowLongPtrW(window, kStateOffset, 0);
}

bool HandleCommonMessage(HWND window, ControlState& state, UINT message, WPARAM wParam,
                         LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (message) {
    case WM_SETFONT:
        state.font = reinterpret_cast<HFONT>(wParam);
        // The low word of lParam is the sender's redraw flag.
        if (LOWORD(lParam) != 0) {
            InvalidateRect(window, nullptr, FALSE);
        }
        return true;
    case WM_GETFONT:
        result = reinterpret_cast<LRESULT>(state.font);
        return true;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, FALSE);
        return true;
    case WM_ERASEBKGND:
        // Every control fills its whole client area when it paints.
        result = 1;
        return true;
    default:
        return false;
    }
}

void RegisterControlClass(LPCWSTR name, WNDPROC procedure) {
    WNDCLASSW existing{};
    if (GetClassInfoW(nullptr, name, &existing)) {
        return;
    }
    WNDCLASSW description{};
    description.style = CS_GLOBALCLASS;
    description.lpfnWndProc = procedure;
    // Room for the one pointer at kStateOffset.
    description.cbWndExtra = sizeof(LONG_PTR);
    description.lpszClassName = name;
    RegisterClassW(&description);
}

HGDIOBJ FontOf(const ControlState& state) {
    return state.font != nullptr ? platform::gdi::ToObjectHandle(state.font)
                                 : GetStockObject(SYSTEM_FONT);
}

std::u16string WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    // The extra unit holds the terminator that GetWindowTextW writes; its return value leaves the
    // terminator out, so the resize drops it again.
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
    return text;
}

LRESULT SetTextAndRepaint(HWND window, WPARAM wParam, LPARAM lParam) {
    LRESULT result = DefWindowProcW(window, WM_SETTEXT, wParam, lParam);
    InvalidateRect(window, nullptr, FALSE);
    return result;
}

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (parent != nullptr) {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                     reinterpret_cast<LPARAM>(control));
    }
}

} // namespace platform::controls
