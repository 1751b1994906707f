/*
 * Refuses a null, empty or unconvertible path before the separators are changed, with the last
 * error set for each.
 */
#include "platform/files/PosixPath.h"

#include "platform/files/Utf8.h"
#include "platform/kernel/LastError.h"

#include <algorithm>

namespace platform::files {

std::optional<std::string> ToPosixPath(LPCWSTR path) {
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    std::u16string_view text(path);
    if (text.empty()) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return std::nullopt;
    }
    auto utf8 = ToUtf8(text);
    if (!utf8) {
        SetLastError(ERROR_INVALID_NAME);
        return std::nullopt;
    }
    // Works on bytes after the conversion: in UTF-8 a '\\' byte is never part of a longer
    // character.
    std::replace(utf8->begin(), utf8->end(), '\\', '/');
    return utf8;
}

} // namespace platform::files
