/*
 * Checks how the locale variables of the environment turn into Windows locale items, language
 * identifiers and grouping text. Each environment-based test holds a ScopedEnvironment while it
 * queries, and the old values return when that object goes out of scope. The expected values are
 * literals, so tests that need a real French, German or American locale skip themselves when the
 * system lacks it. Queries go through GetLocaleInfoW, whose lengths include the terminator.
 */
#include "platform/kernel/Kernel.h"
#include "platform/kernel/LocaleConventions.h"

#include "tests/platform/kernel/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale.h>
#include <string>

namespace {

std::u16string Item(LCTYPE item) {
    WCHAR buffer[16];
    // The returned length counts the terminator, so the text is one unit shorter: for "3;0" the
    // call gives 4 and the string takes 3. A failure records the item and error, then yields a
    // marker text that differs from the expected values.
    const int length = GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, 16);
    EXPECT_GT(length, 0) << "item " << item << " error " << GetLastError();
    return length > 0 ? std::u16string(buffer, length - 1) : u"<failed>";
}

bool LocaleInstalled(const char* name) {
    // newlocale builds a separate locale object and leaves the process locale as it was, so
    // probing does not disturb the later checks. It returns null when the name cannot be loaded.
    locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (locale == nullptr) {
        return false;
    }
    freelocale(locale);
    return true;
}

struct ItemCase {
    LCTYPE item;
    const char16_t* expected;
};

// The item number goes into the message because all cases fail at the same source line.
void ExpectItems(std::initializer_list<ItemCase> cases) {
    for (const ItemCase& c : cases) {
        EXPECT_EQ(Item(c.item), c.expected) << "item " << c.item;
    }
}

// Only these variables choose the locale; the tests set them and leave the rest unset.
ScopedEnvironment Locale(const char* all, const char* numeric, const char* monetary,
                         const char* lang) {
    // Returned as a temporary, which C++17 constructs directly in the caller's variable. That is
    // needed because ScopedEnvironment cannot be copied, and it means the old values are restored
    // once, at the end of the caller's scope.
    return ScopedEnvironment{{"LC_ALL", all},
                             {"LC_NUMERIC", numeric},
                             {"LC_MONETARY", monetary},
                             {"LC_MESSAGES", nullptr},
                             {"LANG", lang}};
}

} // namespace

TEST(LocaleInfo, NeutralLocalesGiveTheInvariantConventions) {
    // The null entry leaves LANG unset as well, so no variable names a locale at all.
    for (const char* name : {"C", "POSIX", "C.UTF-8", static_cast<const char*>(nullptr)}) {
        const ScopedEnvironment environment = Locale(nullptr, nullptr, nullptr, name);
        ExpectItems({{LOCALE_SDECIMAL, u"."},
                     {LOCALE_STHOUSAND, u","},
                     {LOCALE_SGROUPING, u"3;0"},
                     {LOCALE_IDIGITS, u"2"},
                     {LOCALE_INEGNUMBER, u"1"},
                     {LOCALE_SCURRENCY, u"\u00A4"},
                     {LOCALE_SMONDECIMALSEP, u"."},
                     {LOCALE_SMONTHOUSANDSEP, u","},
                     {LOCALE_SMONGROUPING, u"3;0"},
                     {LOCALE_ICURRDIGITS, u"2"},
                     {LOCALE_ICURRENCY, u"0"},
                     {LOCALE_INEGCURR, u"0"},
                     {LOCALE_SPOSITIVESIGN, u"+"},
                     {LOCALE_SNEGATIVESIGN, u"-"}});
    }
}

TEST(LocaleInfo, AMissingLocaleFallsBackToTheInvariantConventions) {
    // The name has a valid form but no such locale is expected to be installed. The lookup must
    // then give the neutral values and not fail.
    const ScopedEnvironment environment = Locale(nullptr, nullptr, nullptr, "xx_YY.UTF-8");
    ExpectItems(
        {{LOCALE_SDECIMAL, u"."}, {LOCALE_SGROUPING, u"3;0"}, {LOCALE_SCURRENCY, u"\u00A4"}});
}

TEST(LocaleInfo, FrenchConventions) {
    if (!LocaleInstalled("fr_FR.UTF-8")) {
        GTEST_SKIP() << "fr_FR.UTF-8 is not installed";
    }
    const ScopedEnvironment environment = Locale(nullptr, nullptr, nullptr, "fr_FR.UTF-8");
    ExpectItems({{LOCALE_SDECIMAL, u","},
                 {LOCALE_STHOUSAND, u"\u202F"},
                 {LOCALE_SGROUPING, u"3;0"},
                 {LOCALE_SCURRENCY, u"\u20AC"},
                 {LOCALE_SMONDECIMALSEP, u","},
                 {LOCALE_ICURRDIGITS, u"2"},
                 {LOCALE_ICURRENCY, u"3"},
                 {LOCALE_INEGCURR, u"8"},
                 {LOCALE_SPOSITIVESIGN, u""},
                 {LOCALE_SNEGATIVESIGN, u"-"}});
}

TEST(LocaleInfo, CategoriesAreReadApartAndLcAllWins) {
    if (!LocaleInstalled("de_DE.UTF-8") || !LocaleInstalled("en_US.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 or en_US.UTF-8 is not installed";
    }
    {
        // Numbers come from the German locale and money from the American one, while LANG names
        // neither. The two decimal separators therefore differ, "," for numbers and "." for money,
        // which shows that each category is read on its own.
        const ScopedEnvironment environment = Locale(nullptr, "de_DE.UTF-8", "en_US.UTF-8", "C");
        ExpectItems({{LOCALE_SDECIMAL, u","},
                     {LOCALE_STHOUSAND, u"."},
                     {LOCALE_SCURRENCY, u"$"},
                     {LOCALE_SMONDECIMALSEP, u"."},
                     {LOCALE_ICURRENCY, u"0"},
                     {LOCALE_INEGCURR, u"1"}});
    }
    {
        // LC_ALL is set against two German categories and must win over both. The braces end this
        // environment before the next one is set up, so each block starts from the original
        // variables.
        const ScopedEnvironment environment =
            Locale("en_US.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", nullptr);
        ExpectItems({{LOCALE_SDECIMAL, u"."}, {LOCALE_SCURRENCY, u"$"}});
    }
    const ScopedEnvironment environment = Locale(nullptr, nullptr, nullptr, "de_DE.UTF-8");
    ExpectItems({{LOCALE_SDECIMAL, u","},
                 {LOCALE_SCURRENCY, u"\u20AC"},
                 {LOCALE_ICURRENCY, u"3"},
                 {LOCALE_INEGCURR, u"8"}});
}

TEST(LocaleInfo, TheProcessLocaleIsLeftAlone) {
    if (!LocaleInstalled("de_DE.UTF-8")) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    const ScopedEnvironment environment = Locale(nullptr, nullptr, nullptr, "de_DE.UTF-8");
    EXPECT_EQ(Item(LOCALE_SDECIMAL), u",");
    // localeconv reads the process locale, which stays "C" unless setlocale is called. The comma
    // above must therefore come from the environment without switching the whole process, which
    // would also change how printf and strtod treat decimals.
    EXPECT_STREQ(localeconv()->decimal_point, ".");
}

TEST(LocaleInfo, LengthQueriesAndFailures) {
    const ScopedEnvironment environment = Locale(nullptr, nullptr, nullptr, "C");
    // A size of zero asks for the needed length including the terminator: "3;0" needs 4 units and
    // "." needs 2.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SGROUPING, nullptr, 0), 4);
    EXPECT_EQ(GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_SDECIMAL, nullptr, 0), 2);
    EXPECT_EQ(GetLocaleInfoW(GetUserDefaultLCID(), LOCALE_SDECIMAL, nullptr, 0), 2);

    struct Failure {
        LCID locale;
        LCTYPE item;
        int size;
        DWORD error;
    };
    // The first case is one unit short, since "3;0" needs 4. The others each spoil one argument:
    // the item, the locale or the size.
    const Failure failures[] = {
        {LOCALE_USER_DEFAULT, LOCALE_SGROUPING, 3, ERROR_INSUFFICIENT_BUFFER},
        {LOCALE_USER_DEFAULT, 0x9999, 16, ERROR_INVALID_PARAMETER},
        {0x0411, LOCALE_SDECIMAL, 16, ERROR_INVALID_PARAMETER},
        {LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, -1, ERROR_INVALID_PARAMETER},
    };
    for (const Failure& f : failures) {
        WCHAR buffer[16] = {u'x'};
        // Cleared on each pass, or the code left by the previous case could satisfy the check.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(GetLocaleInfoW(f.locale, f.item, buffer, f.size), 0);
        EXPECT_EQ(GetLastError(), f.error) << "item " << f.item;
    }
    SetLastError(ERROR_SUCCESS);
    // A null buffer is accepted only with size zero; with a size of 4 it is an invalid parameter.
    EXPECT_EQ(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, nullptr, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(LocaleGrouping, PosixGroupingReadsInSemicolonForm) {
    using platform::kernel::GroupingText;
    // POSIX gives one byte per group size and repeats the last one, which the Windows form marks
    // with a closing 0. So "\3" becomes "3;0", and "\3\3" says the same thing and shortens to the
    // same text. The byte \177 is 127, the CHAR_MAX that ends grouping where char is signed, so
    // "\3\177" becomes a plain "3" with no repetition.
    EXPECT_EQ(GroupingText("\3"), u"3;0");
    EXPECT_EQ(GroupingText("\3\3"), u"3;0");
    EXPECT_EQ(GroupingText("\3\2"), u"3;2;0");
    EXPECT_EQ(GroupingText("\3\177"), u"3");
    EXPECT_EQ(GroupingText("\3\2\177"), u"3;2");
    EXPECT_EQ(GroupingText(""), u"0");
    EXPECT_EQ(GroupingText("\177"), u"0");
}

// A null field leaves that variable unset, which is different from the empty string in the last
// case below.
struct LanguageCase {
    const char* all;
    const char* messages;
    const char* lang;
    LANGID expected;
};

class UiLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(UiLanguage, ComesFromTheFirstSetVariable) {
    const LanguageCase& c = GetParam();
    // The three variables are listed in order of precedence: LC_ALL first, then LC_MESSAGES, then
    // LANG.
    const ScopedEnvironment environment{
        {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
    EXPECT_EQ(GetUserDefaultUILanguage(), c.expected);
}

// Neutral, missing and unknown names give 0x0409. A region without an entry of its own falls back
// to its language, so de_BE gives the same 0x0407 as de_DE, while fr_CA and de_LU have their own
// values. Encoding and modifier suffixes do not matter. In the last case the empty LC_ALL and
// LC_MESSAGES count as unset, and LANG decides.
INSTANTIATE_TEST_SUITE_P(
    Variables, UiLanguage,
    testing::Values(LanguageCase{nullptr, nullptr, "fr_FR.UTF-8", 0x040C},
                    LanguageCase{nullptr, nullptr, "de_DE", 0x0407},
                    LanguageCase{nullptr, nullptr, "en_US.UTF-8", 0x0409},
                    LanguageCase{nullptr, nullptr, "C", 0x0409},
                    LanguageCase{nullptr, nullptr, "POSIX", 0x0409},
                    LanguageCase{nullptr, nullptr, nullptr, 0x0409},
                    LanguageCase{nullptr, nullptr, "xx_YY", 0x0409},
                    LanguageCase{nullptr, nullptr, "fr_CA.UTF-8", 0x0C0C},
                    LanguageCase{nullptr, nullptr, "de_LU", 0x1007},
                    LanguageCase{nullptr, nullptr, "de_BE.UTF-8", 0x0407},
                    LanguageCase{nullptr, nullptr, "fr", 0x040C},
                    LanguageCase{nullptr, nullptr, "fr_FR.ISO-8859-15@euro", 0x040C},
                    LanguageCase{nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", 0x0407},
                    LanguageCase{"fr_FR.UTF-8", "de_DE.UTF-8", "en_US", 0x040C},
                    LanguageCase{"", "", "de_DE.UTF-8", 0x0407}));

TEST(UserLocale, FollowsTheNumericConventions) {
    // LC_ALL has to be unset because it would override LC_NUMERIC. LANG names French, so a German
    // result can only come from the numeric category.
    const ScopedEnvironment environment{
        {"LC_ALL", nullptr}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LANG", "fr_FR"}};
    EXPECT_EQ(GetUserDefaultLCID(), 0x0407u);
}
