/*
 * Looks the dialog class up by name and registers it only when the lookup fails.
 */
#include "platform/dialog/DialogClass.h"

#include "platform/dialog/Dialog.h"

namespace platform::dialog {

void EnsureDialogClass() {
    WNDCLASSW existing{};
    if (GetClassInfoW(nullptr, kDialogClassName, &existing)) {
        return;
    }
    WNDCLASSW description{};
    description.style = CS_GLOBALCLASS;
    description.lpfnWndProc = DefDlgProcW;
    // DWLP_USER is the highest of the slots, so its offset plus its own size covers them all.
    description.cbWndExtra = DWLP_USER + static_cast<int>(sizeof(LONG_PTR));
    description.lpszClassName = kDialogClassName;
    RegisterClassW(&description);
}

} // namespace platform::dialog
