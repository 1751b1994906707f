// The language ids of POSIX locale names: "fr_FR.UTF-8" gives 0x040C. A language whose
// territory is not listed gives its main country's id ("de_LU" gives 0x0407); C, POSIX and
// unknown languages give 0x0409.
#pragma once

#include "platform/WinTypes.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace platform::kernel {

LANGID LanguageOfLocaleName(std::string_view localeName);

// The value of the first of the variables that is set and not empty, or "".
std::string FirstSetVariable(std::initializer_list<const char*> names);

// True for the locales of no particular language: "", "C", "POSIX", "C.UTF-8".
bool IsNeutralLocaleName(std::string_view localeName);

} // namespace platform::kernel
