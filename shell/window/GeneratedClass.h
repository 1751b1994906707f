// Window classes registered under generated names, one per distinct class style and
// background, so that hosts need no class names of their own.
#pragma once

#include "platform/Windows.h"

namespace shell {

// The name of a registered class with the given procedure, class style and background brush;
// the same arguments give the same class. Null when the class cannot be registered.
LPCWSTR GeneratedClass(WNDPROC procedure, UINT classStyle, HBRUSH background);

} // namespace shell
