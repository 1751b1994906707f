// The Win32 error code that stands for a POSIX errno value.
#pragma once

#include "platform/WinTypes.h"

#include <string>

namespace platform::files {

DWORD Win32ErrorFromErrno(int error);

// Like Win32ErrorFromErrno, but a missing file whose folder is missing too is
// ERROR_PATH_NOT_FOUND, as the handheld tells the two apart.
DWORD Win32ErrorForPath(int error, const std::string& path);

// Sets the last error from errno and returns FALSE, for the BOOL functions.
BOOL FailFromErrno();

} // namespace platform::files
