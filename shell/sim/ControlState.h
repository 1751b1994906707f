// What a window of a known class shows, added to its description in the screen dump.
#pragma once

#include "platform/Windows.h"
#include "shell/sim/Json.h"

#include <string_view>

namespace shell::sim {

// The standard controls, popup menus and message boxes of the platform.
void DescribePlatformControl(HWND window, std::u16string_view className, Json& json);
// The application's own controls: the tab strip, the digit and counter displays and the
// splits list.
void DescribeApplicationControl(HWND window, Json& json);

} // namespace shell::sim
