// The window messages the shell defines for itself, and the instance name that marks the
// running program.
#pragma once

#include "platform/Windows.h"

// A second start of the program asks the running frame to come forward.
#define WM_ACTIVATEINSTANCE 2024
// The language changed: the frame rebuilds its menu bar and every page reloads its texts.
#define WM_RELOADTEXTS 2025
// The frame shows the message of a session store event once the action behind it is done.
#define WM_SESSIONNOTICE 41161
// An alarm waits to be shown: the frame shows its box once the timer behind it is served.
#define WM_SHOWALARM 41460
// The program that opens the help has ended: wParam its exit code, lParam its handle.
#define WM_HELPENDED 41250

namespace shell {

// Both the name of the mutex that marks a running instance and the frame's window class.
inline constexpr const WCHAR* kInstanceName = u"{9A6F50D7-70DF-4d5a-89DF-1A3AF9CD99BF}";

} // namespace shell
