/*
 * Converts paths between UTF-16 and UTF-8; only the way to Linux changes separators.
 */
#include "platform/module/Utf16Path.h"

#include "platform/kernel/Conversion.h"

#include <algorithm>

namespace platform::module {

std::string ToLinuxPath(const std::u16string& path) {
    std::string linuxPath = platform::kernel::ToUtf8(path);
    // Works on bytes because UTF-8 never uses an ASCII byte inside a longer sequence.
    std::replace(linuxPath.begin(), linuxPath.end(), '\\', '/');
    return linuxPath;
}

std::u16string FromLinuxPath(const std::string& path) {
    return platform::kernel::FromUtf8(path);
}

} // namespace platform::module
