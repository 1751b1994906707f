// Paths as the platform's callers write them, turned into Linux paths.
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <string>

namespace platform::files {

// The UTF-8 path with every '\' turned into '/'. A null path sets ERROR_INVALID_PARAMETER,
// an empty one ERROR_PATH_NOT_FOUND and one that is not valid UTF-16 ERROR_INVALID_NAME;
// each gives nothing.
std::optional<std::string> ToPosixPath(LPCWSTR path);

} // namespace platform::files
