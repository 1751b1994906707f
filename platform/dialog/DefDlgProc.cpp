// The default dialog procedure: it calls the dialog procedure first (TRUE: handled, the
// result in DWLP_MSGRESULT, or returned directly for the messages that return a value such
// as WM_CTLCOLOR*), then does what every dialog does: its background from WM_CTLCOLORDLG,
// the focus kept across deactivation, WM_CLOSE as IDCANCEL.

#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogFocus.h"
#include "platform/dialog/DialogState.h"
#include "platform/gdi/Gdi.h"

namespace platform::dialog {

namespace {

// For these messages the dialog procedure's return value is itself the answer, such as a brush or
// an item index. The range test works because the WM_CTLCOLOR* messages are numbered
// consecutively.
bool ReturnsDirectly(UINT message) {
    return (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ||
           message == WM_INITDIALOG || message == WM_COMPAREITEM || message == WM_VKEYTOITEM ||
           message == WM_CHARTOITEM;
}

LRESULT EraseBackground(HWND dialog, HDC dc) {
    // The question goes through the dialog's own window procedure, so a brush chosen by the dialog
    // procedure comes first; DefWindowProcW is asked only when the answer is null.
    auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
    if (brush == nullptr) {
        brush = reinterpret_cast<HBRUSH>(DefWindowProcW(dialog, WM_CTLCOLORDLG,
                                                        reinterpret_cast<WPARAM>(dc),
                                                        reinterpret_cast<LPARAM>(dialog)));
    }
    RECT client{};
    GetClientRect(dialog, &client);
    FillRect(dc, &client, brush);
    return 1;
}

LRESULT DefaultHandling(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return EraseBackground(dialog, reinterpret_cast<HDC>(wParam));
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            SaveFocus(dialog);
        } else {
            RestoreFocus(dialog);
        }
        return 0;
    case WM_SETFOCUS:
        RestoreFocus(dialog);
        return 0;
    case WM_CLOSE:
        // Closing destroys nothing here: the dialog procedure gets the same command as from a
        // Cancel button and decides. Without such a control lParam is null.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, 0),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return 0;
    case WM_GETFONT: {
        auto state = FindDialog(dialog);
        return reinterpret_cast<LRESULT>(state != nullptr ? state->font : nullptr);
    }
    default:
        return DefWindowProcW(dialog, message, wParam, lParam);
    }
}

LRESULT Dispatch(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    auto procedure = reinterpret_cast<DLGPROC>(GetWindowLongPtrW(dialog, DWLP_DLGPROC));
    if (procedure != nullptr) {
        // Cleared first, so a procedure that returns TRUE without setting a result yields 0. A
        // message sent to the same dialog from inside the procedure clears it again, so the result
        // has to be set after such calls.
        SetWindowLongPtrW(dialog, DWLP_MSGRESULT, 0);
        INT_PTR handled = procedure(dialog, message, wParam, lParam);
        if (handled != 0) {
            return ReturnsDirectly(message) ? handled : GetWindowLongPtrW(dialog, DWLP_MSGRESULT);
        }
    }
    return DefaultHandling(dialog, message, wParam, lParam);
}

} // namespace

} // namespace platform::dialog

LRESULT DefDlgProcW(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = platform::dialog::Dispatch(dialog, message, wParam, lParam);
    // WM_NCDESTROY is the last message a window gets. The state is dropped only after Dispatch, so
    // handlers of this message can still find it.
    if (message == WM_NCDESTROY) {
        platform::dialog::ForgetDialog(dialog);
    }
    return result;
}
