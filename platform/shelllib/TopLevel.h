// The top-level window a window belongs to.
#pragma once

#include "platform/WinTypes.h"

namespace platform::shelllib {

// The window itself when it is not a child; null for null.
HWND TopLevelOf(HWND window);

} // namespace platform::shelllib
