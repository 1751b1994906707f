// Conversion between the platform's UTF-16 path text and the UTF-8 paths of Linux.
#pragma once

#include <string>

namespace platform::module {

// Both '\' and '/' separate path parts; the result uses '/'.
std::string ToLinuxPath(const std::u16string& path);
std::u16string FromLinuxPath(const std::string& path);

} // namespace platform::module
