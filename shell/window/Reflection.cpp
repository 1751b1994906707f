#include "shell/window/Reflection.h"

namespace shell {

HWND NotificationSender(HWND parent, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<HWND>(lParam);
    case WM_NOTIFY:
        return lParam == 0 ? nullptr : reinterpret_cast<const NMHDR*>(lParam)->hwndFrom;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_COMPAREITEM:
    case WM_DELETEITEM:
        // These name their control by its identifier; 0 is a menu, not a control.
        return wParam == 0 ? nullptr : GetDlgItem(parent, static_cast<int>(wParam));
    default:
        return nullptr;
    }
}

bool ReflectNotification(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    HWND sender = NotificationSender(parent, message, wParam, lParam);
    // A dialog names itself in WM_CTLCOLORDLG: that is no child's notification.
    if (sender == nullptr || sender == parent || !IsWindow(sender)) {
        return false;
    }
    result = SendMessageW(sender, OCM__BASE + message, wParam, lParam);
    return true;
}

} // namespace shell
