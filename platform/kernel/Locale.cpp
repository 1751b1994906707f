/*
 * Answers queries about the user's locale and derives the language and locale ids from environment
 * variables. GetLocaleInfoW checks its arguments, has ItemText turn the item into text, and then
 * reports the size or copies. The ids are worked out again on each call.
 */
#include "platform/kernel/Locale.h"

#include "platform/kernel/Conversion.h"
#include "platform/kernel/LanguageTable.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/LocaleConventions.h"

#include <algorithm>
#include <optional>

namespace {

using platform::kernel::LocaleConventions;

std::u16string NumberText(int value) {
    return platform::kernel::FromUtf8(std::to_string(value));
}

// An unknown item gives nullopt, which is kept apart from an empty text: the latter is a valid
// answer with a needed size of 1.
std::optional<std::u16string> ItemText(const LocaleConventions& c, LCTYPE item) {
    switch (item) {
    case LOCALE_SDECIMAL:
        return c.decimalSeparator;
    case LOCALE_STHOUSAND:
        return c.groupSeparator;
    case LOCALE_SGROUPING:
        return c.grouping;
    case LOCALE_IDIGITS:
        return NumberText(c.decimalDigits);
    case LOCALE_INEGNUMBER:
        return NumberText(c.negativeNumberPattern);
    case LOCALE_SCURRENCY:
        return c.currencySymbol;
    case LOCALE_SMONDECIMALSEP:
        return c.currencyDecimalSeparator;
    case LOCALE_SMONTHOUSANDSEP:
        return c.currencyGroupSeparator;
    case LOCALE_SMONGROUPING:
        return c.currencyGrouping;
    case LOCALE_ICURRDIGITS:
        return NumberText(c.currencyDigits);
    case LOCALE_ICURRENCY:
        return NumberText(c.positiveCurrencyPattern);
    case LOCALE_INEGCURR:
        return NumberText(c.negativeCurrencyPattern);
    case LOCALE_SPOSITIVESIGN:
        return c.positiveSign;
    case LOCALE_SNEGATIVESIGN:
        return c.negativeSign;
    default:
        return std::nullopt;
    }
}

// There is one set of conventions, so another locale's id is refused. With only LANG=fr_FR set,
// 0x040C passes and 0x0409 does not.
bool IsUsersLocale(LCID locale) {
    return locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT ||
           locale == GetUserDefaultLCID();
}

int Fail(DWORD error) {
    SetLastError(error);
    return 0;
}

} // namespace

int GetLocaleInfoW(LCID locale, LCTYPE item, LPWSTR buffer, int size) {
    if (!IsUsersLocale(locale) || size < 0 || (size > 0 && buffer == nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    const std::optional<std::u16string> text =
        ItemText(platform::kernel::CurrentLocaleConventions(), item);
    if (!text) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    // The terminator counts: a text of one unit needs 2, so size 1 fails, while size 0 returns 2
    // and leaves the buffer alone.
    const int needed = static_cast<int>(text->size()) + 1;
    if (size == 0) {
        return needed;
    }
    if (size < needed) {
        return Fail(ERROR_INSUFFICIENT_BUFFER);
    }
    std::copy(text->begin(), text->end(), buffer);
    buffer[text->size()] = u'\0';
    return needed;
}

LANGID GetUserDefaultUILanguage() {
    using namespace platform::kernel;
    // LC_ALL overrides the category, and the category overrides LANG: LC_MESSAGES=de_DE with
    // LANG=fr_FR gives 0x0407.
    return LanguageOfLocaleName(FirstSetVariable({"LC_ALL", "LC_MESSAGES", "LANG"}));
}

LCID GetUserDefaultLCID() {
    using namespace platform::kernel;
    // LC_NUMERIC takes the place of LC_MESSAGES here, so the locale id can differ from the
    // interface language.
    return LanguageOfLocaleName(FirstSetVariable({"LC_ALL", "LC_NUMERIC", "LANG"}));
}
