// The number and currency conventions of the environment's locale, in the terms the locale
// items are given in. Read once and again only when the locale variables change.
#pragma once

#include "platform/WinTypes.h"

#include <string>

namespace platform::kernel {

struct LocaleConventions {
    std::u16string decimalSeparator;
    std::u16string groupSeparator;
    std::u16string grouping; // "3;0" form
    int decimalDigits;
    int negativeNumberPattern; // 1: "-1.1"
    std::u16string currencySymbol;
    std::u16string currencyDecimalSeparator;
    std::u16string currencyGroupSeparator;
    std::u16string currencyGrouping;
    int currencyDigits;
    int positiveCurrencyPattern; // 0 "$1.1", 1 "1.1$", 2 "$ 1.1", 3 "1.1 $"
    int negativeCurrencyPattern; // 0 "($1.1)" to 15 "(1.1 $)"
    std::u16string positiveSign;
    std::u16string negativeSign;
};

// The conventions of LC_NUMERIC and LC_MONETARY as the environment sets them (LC_ALL first,
// LANG last). A neutral or missing locale gives the invariant conventions.
LocaleConventions CurrentLocaleConventions();

// A POSIX grouping (group sizes as bytes, the last repeating, CHAR_MAX ending the grouping)
// in "3;0" form.
std::u16string GroupingText(const char* posixGrouping);

} // namespace platform::kernel
