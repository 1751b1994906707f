// The window classes of the menus and the shell library, registered when first needed.
#pragma once

#include "platform/window/Window.h"

namespace platform::menu {

// Registers the class when it is missing (a test harness unregisters the classes made
// during a test) and returns its name.
LPCWSTR RegisteredClass(LPCWSTR name, WNDPROC procedure);

} // namespace platform::menu
