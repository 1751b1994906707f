/*
 * Checks the caller's record by its size field, then registers both the tree view and the header
 * window classes.
 */
#include "platform/commctrl/CommonControls.h"

#include "platform/commctrl/HeaderControl.h"
#include "platform/commctrl/TreeControl.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    if (init == nullptr || init->dwSize != sizeof(INITCOMMONCONTROLSEX)) {
        return FALSE;
    }
    platform::commctrl::RegisterTreeView();
    platform::commctrl::RegisterHeader();
    return TRUE;
}
