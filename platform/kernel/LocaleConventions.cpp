/*
 * Builds the conventions by starting from the invariant values and overwriting the numeric part,
 * then the monetary part, with what localeconv reports while a ThreadLocale is active. The numeric
 * part goes first because the currency decimal separator falls back on the plain one. The result
 * is kept under a mutex with the two locale names it was read for, and callers get a copy. Text
 * fields pass through Decode, number fields through NumberOr, so gaps in a locale end as usable
 * defaults.
 */
#include "platform/kernel/LocaleConventions.h"

#include "platform/kernel/Conversion.h"
#include "platform/kernel/LanguageTable.h"
#include "platform/kernel/ThreadLocale.h"

#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::kernel {

namespace {

LocaleConventions InvariantConventions() {
    return {u".", u",", u"3;0", 2, 1, u"\u00A4", u".", u",", u"3;0", 2, 0, 0, u"+", u"-"};
}

// Code points from 0x10000 up become a surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper
// bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00.
void AppendUtf16(std::u16string& out, wchar_t c) {
    const auto code = static_cast<char32_t>(c);
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        out += static_cast<char16_t>(0xD800 | ((code - 0x10000) >> 10));
        out += static_cast<char16_t>(0xDC00 | ((code - 0x10000) & 0x3FF));
    }
}

// A locale text in the active locale's code set, as UTF-16; undecodable text gives fallback.
std::u16string Decode(const char* text, const char16_t* fallback) {
    // The call with a null target only measures. It decodes by the thread's LC_CTYPE, which
    // ThreadLocale sets along with the requested category, so Decode must run while that object
    // lives.
    const std::size_t length = std::mbstowcs(nullptr, text, 0);
    if (length == static_cast<std::size_t>(-1) || length == 0) {
        return fallback;
    }
    std::vector<wchar_t> wide(length + 1);
    std::mbstowcs(wide.data(), text, length + 1);
    std::u16string out;
    for (std::size_t i = 0; i < length; ++i) {
        AppendUtf16(out, wide[i]);
    }
    return out;
}

// CHAR_MAX is how lconv marks a value the locale does not specify.
int NumberOr(char value, int fallback) {
    return value == CHAR_MAX ? fallback : value;
}

// The currency sign before the amount, and a space between them?
int PositiveCurrencyPattern(const lconv& conv) {
    const bool before = NumberOr(conv.p_cs_precedes, 1) != 0;
    const bool space = NumberOr(conv.p_sep_by_space, 0) != 0;
    return space ? (before ? 2 : 3) : (before ? 0 : 1);
}

// The negative pattern from where the currency sign goes, whether a space parts it from the
// amount, and where the minus sign goes (0 parentheses, 1 before all, 2 after all, 3 just
// before the currency sign, 4 just after it).
int NegativeCurrencyPattern(const lconv& conv) {
    // Indexed by sign before amount, space, and minus position: a leading "$", no space and
    // position 1 give 1, "-$1.1"; position 4 gives 2, "$-1.1".
    static constexpr int patterns[2][2][5] = {
        {{4, 5, 7, 6, 7}, {15, 8, 10, 13, 10}}, // sign after the amount: no space, space
        {{0, 1, 3, 1, 2}, {14, 9, 11, 9, 12}},  // sign before the amount: no space, space
    };
    const int before = NumberOr(conv.n_cs_precedes, 1) != 0 ? 1 : 0;
    const int space = NumberOr(conv.n_sep_by_space, 0) != 0 ? 1 : 0;
    const int position = NumberOr(conv.n_sign_posn, 1);
    // A position outside 0 to 4 counts as 1, which keeps the index inside the table.
    return patterns[before][space][position >= 0 && position <= 4 ? position : 1];
}

void ReadNumeric(const std::string& name, LocaleConventions& out) {
    const ThreadLocale active(LC_NUMERIC_MASK, name);
    // Leaves out untouched, so the invariant values set by ReadConventions stay.
    if (!active.IsActive()) {
        return;
    }
    const lconv& conv = *localeconv();
    out.decimalSeparator = Decode(conv.decimal_point, u".");
    // A locale without a group separator gets an empty one here, not the invariant ",".
    out.groupSeparator = Decode(conv.thousands_sep, u"");
    out.grouping = GroupingText(conv.grouping);
}

void ReadMonetary(const std::string& name, LocaleConventions& out) {
    const ThreadLocale active(LC_MONETARY_MASK, name);
    if (!active.IsActive()) {
        return;
    }
    const lconv& conv = *localeconv();
    out.currencySymbol = Decode(conv.currency_symbol, u"\u00A4");
    out.currencyDecimalSeparator = Decode(conv.mon_decimal_point, out.decimalSeparator.c_str());
    out.currencyGroupSeparator = Decode(conv.mon_thousands_sep, u"");
    out.currencyGrouping = GroupingText(conv.mon_grouping);
    out.currencyDigits = NumberOr(conv.frac_digits, 2);
    out.positiveCurrencyPattern = PositiveCurrencyPattern(conv);
    out.negativeCurrencyPattern = NegativeCurrencyPattern(conv);
    out.positiveSign = Decode(conv.positive_sign, u"");
    out.negativeSign = Decode(conv.negative_sign, u"-");
}

LocaleConventions ReadConventions(const std::string& numericName, const std::string& monetaryName) {
    LocaleConventions conventions = InvariantConventions();
    if (!IsNeutralLocaleName(numericName)) {
        ReadNumeric(numericName, conventions);
    }
    if (!IsNeutralLocaleName(monetaryName)) {
        ReadMonetary(monetaryName, conventions);
    }
    return conventions;
}

} // namespace

// Sizes {3} give "3;0", {3, 2} give "3;2;0", and {3, CHAR_MAX} give "3", as nothing repeats after
// the first group. An empty grouping gives "0".
std::u16string GroupingText(const char* posixGrouping) {
    std::vector<int> sizes;
    bool repeats = true;
    for (const char* p = posixGrouping; *p != '\0'; ++p) {
        if (*p == CHAR_MAX || *p < 0) {
            repeats = false;
            break;
        }
        sizes.push_back(*p);
    }
    // A repeating last group written twice ("\3\3") is the same as once.
    while (repeats && sizes.size() >= 2 && sizes[sizes.size() - 1] == sizes[sizes.size() - 2]) {
        sizes.pop_back();
    }
    std::u16string text;
    for (int size : sizes) {
        text += FromUtf8(std::to_string(size)) + u';';
    }
    if (repeats || sizes.empty()) {
        text += u'0';
    } else {
        // Drops the ';' left after the last size.
        text.pop_back();
    }
    return text;
}

LocaleConventions CurrentLocaleConventions() {
    static std::mutex mutex;
    static std::optional<LocaleConventions> cached;
    static std::string cachedNumericName;
    static std::string cachedMonetaryName;
    const std::string numericName = FirstSetVariable({"LC_ALL", "LC_NUMERIC", "LANG"});
    const std::string monetaryName = FirstSetVariable({"LC_ALL", "LC_MONETARY", "LANG"});
    std::lock_guard lock(mutex);
    // Both names are compared because either can change alone. A locale that could not be made is
    // cached too, as invariant values, until a name changes.
    if (!cached || numericName != cachedNumericName || monetaryName != cachedMonetaryName) {
        cached = ReadConventions(numericName, monetaryName);
        cachedNumericName = numericName;
        cachedMonetaryName = monetaryName;
    }
    return *cached;
}

} // namespace platform::kernel
