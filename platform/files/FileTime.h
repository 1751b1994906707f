// FILETIME (100-nanosecond intervals since 1601-01-01 UTC) to and from POSIX times.
#pragma once

#include "platform/WinTypes.h"

#include <ctime>

namespace platform::files {

FILETIME FileTimeFromTimespec(const timespec& time);
timespec TimespecFromFileTime(const FILETIME& time);

} // namespace platform::files
