/*
 * Installs an X error handler that drops BadWindow from X_SendEvent and passes other errors on.
 */
#include "platform/display/X11Errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace platform::display {

namespace {

XErrorHandler replaced = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) {
        return 0;
    }
    return replaced != nullptr ? replaced(display, error) : 0;
}

} // namespace

void IgnoreLateWakeUpErrors() {
    XErrorHandler previous = XSetErrorHandler(&OnXError);
    // A repeated call gets OnXError itself back; storing that would make it call itself without
    // end.
    if (previous != &OnXError) {
        replaced = previous;
    }
}

} // namespace platform::display
