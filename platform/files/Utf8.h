// Strict conversions between UTF-16 and UTF-8 for file names and the registry file: a lone
// surrogate or malformed UTF-8 is refused rather than replaced, so nothing is silently lost.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

std::optional<std::string> ToUtf8(std::u16string_view text);
std::optional<std::u16string> FromUtf8(std::string_view text);

} // namespace platform::files
