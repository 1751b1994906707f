/*
 * Climbs from a window through its parents until one lacks WS_CHILD or none is left.
 */
#include "platform/shelllib/TopLevel.h"

#include "platform/window/Window.h"

namespace platform::shelllib {

HWND TopLevelOf(HWND window) {
    while (window != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
        window = GetParent(window);
    }
    return window;
}

} // namespace platform::shelllib
