/*
 * Looks a window class up by name and registers it only when the lookup fails, so repeated calls
 * are cheap.
 */
#include "platform/menu/ClassRegistration.h"

namespace platform::menu {

LPCWSTR RegisteredClass(LPCWSTR name, WNDPROC procedure) {
    WNDCLASSW description{};
    if (!GetClassInfoW(nullptr, name, &description)) {
        description.lpfnWndProc = procedure;
        description.lpszClassName = name;
        RegisterClassW(&description);
    }
    return name;
}

} // namespace platform::menu
