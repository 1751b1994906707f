// The identity strings every language module and the executable carry, and their
// comparison.
#pragma once

#include "platform/WinTypes.h"
#include "text/String.h"

namespace resources {

inline constexpr UINT ProductNameString = 1;
inline constexpr UINT LanguageNameString = 5;
inline constexpr UINT LanguageIdString = 6;
inline constexpr const WCHAR* ProductName = u"Pacelot";

inline bool SameIgnoringCase(const String& a, const String& b) {
    return String::Compare(a, b, true) == 0;
}

} // namespace resources
