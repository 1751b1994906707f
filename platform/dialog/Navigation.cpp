// The keyboard inside a dialog, as on the handheld: up and down move the focus over the
// controls that take it (a control keeps those keys only by answering DLGC_WANTMESSAGE), so
// left and right stay with the control; Enter clicks the focused button, else chooses the
// default push button or IDOK; Escape chooses IDCANCEL.

#include "platform/controls/Controls.h"
#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogFocus.h"

#include <vector>

namespace platform::dialog {

namespace {

// Passing the key and the message lets a control answer for that key alone; a null msg asks for
// its general codes.
LRESULT DialogCode(HWND window, const MSG* msg) {
    WPARAM key = msg != nullptr ? msg->wParam : 0;
    return SendMessageW(window, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(msg));
}

bool TakesFocus(HWND control) {
    DWORD style = static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE));
    bool ready =
        (style & WS_VISIBLE) != 0 && (style & WS_DISABLED) == 0 && (style & WS_TABSTOP) != 0;
    // The style test comes first, so hidden, disabled or non-tab-stop controls are not sent a
    // message; a static is refused even with WS_TABSTOP.
    return ready && (DialogCode(control, nullptr) & DLGC_STATIC) == 0;
}

// Copies the direct children in z-order, which is the tab order, so that messages sent while going
// through the list cannot disturb the walk.
std::vector<HWND> Controls(HWND dialog) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        controls.push_back(child);
    }
    return controls;
}

void MoveFocus(HWND dialog, HWND from, bool backwards) {
    if (HWND next = GetNextDlgTabItem(dialog, from, backwards ? TRUE : FALSE)) {
        FocusControl(next);
    }
}

// Falls back to IDOK even when the dialog has no control of that identifier; Command then sends a
// null control handle with it.
WORD DefaultCommand(HWND dialog) {
    for (HWND control : Controls(dialog)) {
        if ((DialogCode(control, nullptr) & DLGC_DEFPUSHBUTTON) != 0) {
            return static_cast<WORD>(GetDlgCtrlID(control));
        }
    }
    return IDOK;
}

void Command(HWND dialog, WORD id) {
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool HandleKey(HWND dialog, const MSG& msg) {
    LRESULT code = DialogCode(msg.hwnd, &msg);
    // Tested before the switch, so a control that wants the message keeps any of the keys below;
    // false makes IsDialogMessageW dispatch it as usual.
    if ((code & DLGC_WANTMESSAGE) != 0) {
        return false;
    }
    switch (msg.wParam) {
    case VK_UP:
    case VK_DOWN:
        MoveFocus(dialog, msg.hwnd, msg.wParam == VK_UP);
        return true;
    case VK_TAB:
        if ((code & DLGC_WANTTAB) != 0) {
            return false;
        }
        MoveFocus(dialog, msg.hwnd, false);
        return true;
    case VK_RETURN:
        // The key may be addressed to the dialog itself, which cannot be clicked; that case takes
        // the default command.
        if (msg.hwnd != dialog && (code & DLGC_BUTTON) != 0) {
            SendMessageW(msg.hwnd, BM_CLICK, 0, 0);
        } else {
            Command(dialog, DefaultCommand(dialog));
        }
        return true;
    case VK_ESCAPE:
        Command(dialog, IDCANCEL);
        return true;
    default:
        return false;
    }
}

} // namespace

} // namespace platform::dialog

BOOL IsDialogMessageW(HWND dialog, LPMSG msg) {
    // FALSE leaves the message to the caller's loop. TRUE means it was handled or dispatched here,
    // and dispatching it again would deliver it twice.
    if (msg == nullptr || !IsWindow(dialog) ||
        (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd))) {
        return FALSE;
    }
    if (msg->message == WM_KEYDOWN && platform::dialog::HandleKey(dialog, *msg)) {
        return TRUE;
    }
    TranslateMessage(msg);
    DispatchMessageW(msg);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    std::vector<HWND> controls = platform::dialog::Controls(dialog);
    auto count = static_cast<std::ptrdiff_t>(controls.size());
    // A window nested inside a control counts as that control. A null or outside window gives
    // null, which matches no entry and leaves start at its initial value.
    HWND from = platform::dialog::DialogChildOf(dialog, control);
    // One step outside the list, so the first candidate is the last control when going back and
    // the first one otherwise.
    std::ptrdiff_t start = previous ? count : -1;
    for (std::ptrdiff_t index = 0; index < count; ++index) {
        if (controls[static_cast<std::size_t>(index)] == from) {
            start = index;
        }
    }
    std::ptrdiff_t step = previous ? -1 : 1;
    for (std::ptrdiff_t offset = 1; offset <= count; ++offset) {
        // The second % keeps the index from going negative: with 4 controls, one step back from
        // index 0 gives -1, then 3. As offset runs up to count, the starting control is tried last
        // and is returned when no other takes the focus.
        std::ptrdiff_t index = ((start + step * offset) % count + count) % count;
        HWND candidate = controls[static_cast<std::size_t>(index)];
        if (platform::dialog::TakesFocus(candidate)) {
            return candidate;
        }
    }
    return nullptr;
}
