// The executable's full path, in UTF-16 with '/' separators.
#pragma once

#include <string>

namespace platform::module {

std::u16string ExecutablePath();
// The folder of the executable, without a trailing separator.
std::u16string ExecutableDirectory();

} // namespace platform::module
