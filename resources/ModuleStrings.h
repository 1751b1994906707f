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

// A language id is four hexadecimal digits and nothing else. It becomes part of file names
// (the help page), so a module whose string 6 is any other text is no language module.
inline bool IsLanguageId(const String& id) {
    auto isHexDigit = [](WCHAR c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    };
    if (id.Length() != 4) {
        return false;
    }
    for (INT i = 0; i < 4; ++i) {
        if (!isHexDigit(id.GetBuffer()[i])) {
            return false;
        }
    }
    return true;
}

} // namespace resources
