// SHInitDialog: dialogs fill the screen's work area.
#include "platform/kernel/LastError.h"
#include "platform/shelllib/ShellLib.h"
#include "platform/window/Window.h"

namespace {

// A top-level dialog fills the work area, a child dialog its parent's client area.
RECT FullArea(HWND dialog) {
    RECT area{};
    if ((GetWindowLongW(dialog, GWL_STYLE) & WS_CHILD) != 0) {
        GetClientRect(GetParent(dialog), &area);
    } else {
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    }
    return area;
}

} // namespace

BOOL SHInitDialog(PSHINITDLGINFO info) {
    if (info == nullptr || !IsWindow(info->hDlg)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool sizes = (info->dwMask & SHIDIM_FLAGS) != 0 &&
                 (info->dwFlags & (SHIDIF_SIZEDLG | SHIDIF_SIZEDLGFULLSCREEN)) != 0;
    if (sizes) {
        RECT area = FullArea(info->hDlg);
        SetWindowPos(info->hDlg, nullptr, area.left, area.top, area.right - area.left,
                     area.bottom - area.top, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return TRUE;
}
