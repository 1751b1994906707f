/*
 * Checks the wide string functions on 16-bit units: comparing, searching, copying, case mapping,
 * number parsing and wvsprintfW formatting. Most of the broad input sets are parameter tables that
 * feed one small test body each, so a new case is usually a new row. The remaining tests cover
 * limits and exceptions that do not fit a table. Parsing tests also watch errno, and formatting
 * goes through a helper that compares the returned length with the text.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

// The comparison functions promise only the sign of their result, so it is reduced to -1, 0 or 1
// before it is compared with the table.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

struct CompareCase {
    const char16_t* left;
    const char16_t* right;
    int ordinal;      // sign of wcscmp
    int ignoringCase; // sign of _wcsicmp
};

} // namespace

class WideCompare : public testing::TestWithParam<CompareCase> {};

TEST_P(WideCompare, OrdersByUnsignedCodeUnits) {
    const CompareCase& c = GetParam();
    EXPECT_EQ(Sign(wcscmp(c.left, c.right)), c.ordinal);
    // The swapped call must give the opposite sign, which also catches a comparison that looks at
    // only one side's length.
    EXPECT_EQ(Sign(wcscmp(c.right, c.left)), -c.ordinal);
    EXPECT_EQ(Sign(_wcsicmp(c.left, c.right)), c.ignoringCase);
    EXPECT_EQ(Sign(_wcsicmp(c.right, c.left)), -c.ignoringCase);
}

// "Z" and "a" show the two orders at odds: as plain units 0x5A comes before 0x61, but once folded,
// z comes after a.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideCompare,
    testing::Values(CompareCase{u"", u"", 0, 0}, CompareCase{u"abc", u"abc", 0, 0},
                    CompareCase{u"ab", u"abc", -1, -1}, CompareCase{u"ABC", u"abc", -1, 0},
                    // '_' lies between the capitals and the small letters: folding to lower
                    // case puts it before both.
                    CompareCase{u"A", u"_", -1, 1}, CompareCase{u"_", u"a", -1, -1},
                    // Units above 0x7FFF compare as unsigned, after ASCII.
                    CompareCase{u"\uFFFF", u"a", 1, 1},
                    CompareCase{u"\u00C9t\u00E9", u"\u00E9T\u00C9", -1, 0},
                    CompareCase{u"\u0416", u"\u0436", -1, 0}, CompareCase{u"Z", u"a", -1, 1}));

TEST(WideCompare, LimitedFormsStopAfterTheCountOrAtTheEnd) {
    EXPECT_EQ(wcsncmp(u"abcX", u"abcY", 3), 0);
    EXPECT_LT(wcsncmp(u"abcX", u"abcY", 4), 0);
    // The count of 10 exceeds both strings, so the comparison has to stop at the shared terminator
    // and not read past it.
    EXPECT_EQ(wcsncmp(u"ab", u"ab", 10), 0);
    EXPECT_LT(wcsncmp(u"ab", u"abc", 10), 0);
    EXPECT_EQ(wcsncmp(u"x", u"y", 0), 0);
    EXPECT_EQ(_wcsnicmp(u"HELLO world", u"hello WORLD", 11), 0);
    // The first three letters match when folded, and the fourth decides: l comes before p.
    EXPECT_LT(_wcsnicmp(u"HELLO", u"help", 4), 0);
    EXPECT_EQ(_wcsnicmp(u"HELP me", u"help you", 4), 0);
}

TEST(WideSearch, FindsCharactersAndParts) {
    const char16_t* text = u"split 12 split";
    EXPECT_EQ(wcslen(text), 14u);
    EXPECT_EQ(wcslen(u""), 0u);
    EXPECT_EQ(wcschr(text, u'1'), text + 6);
    // The terminator counts as part of the string for wcschr, so searching for it gives the end,
    // 14 units in.
    EXPECT_EQ(wcschr(text, u'\0'), text + 14);
    EXPECT_EQ(wcschr(text, u'z'), nullptr);
    EXPECT_EQ(wcsstr(text, u"split"), text);
    // Starting one unit in skips the match at 0, so the second "split" at index 9 is found.
    EXPECT_EQ(wcsstr(text + 1, u"split"), text + 9);
    // The last "split" matches five units and then meets the terminator where an s is wanted.
    EXPECT_EQ(wcsstr(text, u"splits"), nullptr);
    EXPECT_EQ(wcsstr(text, u""), text);
    const char16_t* empty = u"";
    EXPECT_EQ(wcsstr(empty, u""), empty);
    // At index 0 the third unit is a, not b. The search must go back and try index 1; resuming
    // after the mismatch would miss the match.
    const char16_t* falseStart = u"aaab";
    EXPECT_EQ(wcsstr(falseStart, u"aab"), falseStart + 1);
}

TEST(WideCopy, CopiesConcatenatesAndPads) {
    char16_t buffer[12];
    EXPECT_EQ(wcscpy(buffer, u"lap"), buffer);
    EXPECT_EQ(std::u16string(buffer), u"lap");
    wcscat(buffer, u" 12");
    EXPECT_EQ(std::u16string(buffer), u"lap 12");

    char16_t padded[6] = {u'x', u'x', u'x', u'x', u'x', u'x'};
    // The count of 5 takes "ab" and three zeros, and the sixth unit keeps its x. The strings are
    // built with a length of 6 because they contain zeros that would otherwise end them.
    wcsncpy(padded, u"ab", 5);
    EXPECT_EQ(std::u16string(padded, 6), std::u16string(u"ab\0\0\0x", 6));
    // The source is longer than the count, so exactly three units are written. The two zeros that
    // follow are left over from the call before.
    wcsncpy(padded, u"abcdefgh", 3);
    EXPECT_EQ(std::u16string(padded, 6), std::u16string(u"abc\0\0x", 6))
        << "no terminator when cut";
}

struct CaseMappingCase {
    char16_t upper;
    char16_t lower;
};

class CaseMapping : public testing::TestWithParam<CaseMappingCase> {};

// Each row must map in both directions, so characters whose mapping is one-way are tested
// separately below.
TEST_P(CaseMapping, MapsBothWays) {
    EXPECT_EQ(towlower(GetParam().upper), GetParam().lower);
    EXPECT_EQ(towupper(GetParam().lower), GetParam().upper);
}

// The distance between the cases varies: 32 for A and a, 1 for 0x0100 and 0x0101, and 0x0178 maps
// down to 0x00FF. A single fixed offset cannot cover the table.
INSTANTIATE_TEST_SUITE_P(
    Letters, CaseMapping,
    testing::Values(CaseMappingCase{u'A', u'a'}, CaseMappingCase{u'Z', u'z'},
                    CaseMappingCase{0x00C0, 0x00E0}, CaseMappingCase{0x00DE, 0x00FE},
                    CaseMappingCase{0x0178, 0x00FF}, CaseMappingCase{0x0100, 0x0101},
                    CaseMappingCase{0x0139, 0x013A}, CaseMappingCase{0x0152, 0x0153},
                    CaseMappingCase{0x017D, 0x017E}, CaseMappingCase{0x0391, 0x03B1},
                    CaseMappingCase{0x0386, 0x03AC}, CaseMappingCase{0x038F, 0x03CE},
                    CaseMappingCase{0x0401, 0x0451}, CaseMappingCase{0x042F, 0x044F},
                    CaseMappingCase{0x04D0, 0x04D1}, CaseMappingCase{0xFF21, 0xFF41}));

TEST(CaseMapping, LeavesOtherUnitsAlone) {
    // Several of these lie next to or inside letter ranges. '@' and '[' enclose the capitals, and
    // 0x00D7 and 0x00F7 are the multiplication and division signs, 32 apart like a letter pair but
    // not one. 0xD800 is half of a surrogate pair and has no case on its own.
    for (char16_t c : {u'0', u'_', u'@', u'[', u'`', u'{', char16_t{0x00D7}, char16_t{0x00F7},
                       char16_t{0x00DF}, char16_t{0x20AC}, char16_t{0xD800}, char16_t{0xFFFF}}) {
        EXPECT_EQ(towlower(c), c) << static_cast<int>(c);
        EXPECT_EQ(towupper(c), c) << static_cast<int>(c);
    }
    EXPECT_EQ(towupper(char16_t{0x03C2}), char16_t{0x03A3}) << "final sigma";
    EXPECT_EQ(towlower(char16_t{0x0130}), u'i');
}

TEST(CharacterClasses, DigitsAndSpaces) {
    EXPECT_TRUE(iswdigit(u'0') && iswdigit(u'9'));
    // '/' and ':' are the direct neighbours of '0' and '9', and 0x0660 is a digit of another
    // script, which does not count here.
    EXPECT_FALSE(iswdigit(u'/') || iswdigit(u':') || iswdigit(char16_t{0x0660}));
    for (char16_t c :
         {u' ', u'\t', u'\n', u'\v', u'\f', u'\r', char16_t{0x00A0}, char16_t{0x3000}}) {
        EXPECT_TRUE(iswspace(c)) << static_cast<int>(c);
    }
    // 0x200B is the zero width space, which is not white space despite its name.
    EXPECT_FALSE(iswspace(u'x') || iswspace(u'\0') || iswspace(char16_t{0x200B}));
}

struct NumberCase {
    const char16_t* text;
    int base;
    LONG value;
    std::size_t used; // units read
    bool outOfRange;
};

class SignedParsing : public testing::TestWithParam<NumberCase> {};

TEST_P(SignedParsing, ReadsValueEndAndRange) {
    const NumberCase& c = GetParam();
    char16_t* end = nullptr;
    // wcstol sets errno on failure but does not clear it on success, so it must start at zero.
    errno = 0;
    EXPECT_EQ(wcstol(c.text, &end, c.base), c.value);
    // The end pointer is turned into a count from the start of the text, including any leading
    // spaces and sign.
    EXPECT_EQ(static_cast<std::size_t>(end - c.text), c.used);
    EXPECT_EQ(errno == ERANGE, c.outOfRange);
}

// In "  \t-17x" three blanks, the sign and two digits make 6 units. With base 0, "019" is octal
// and stops at the 9, giving 1 after 2 units, and "0x" without a digit reads only the 0. "zz" in
// base 36 is 35 * 36 + 35 = 1295. Where no digit is found, nothing counts as read, not even the
// blanks or the sign. Values outside 32 bits are clamped, yet their digits are still consumed, so
// the twenty nines report 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignedParsing,
    testing::Values(NumberCase{u"42", 0, 42, 2, false}, NumberCase{u"  \t-17x", 0, -17, 6, false},
                    NumberCase{u"+8", 10, 8, 2, false}, NumberCase{u"0x1F", 0, 31, 4, false},
                    NumberCase{u"0X1f", 16, 31, 4, false}, NumberCase{u"1f", 16, 31, 2, false},
                    NumberCase{u"017", 0, 15, 3, false}, NumberCase{u"019", 0, 1, 2, false},
                    NumberCase{u"0x", 0, 0, 1, false}, NumberCase{u"0xg", 16, 0, 1, false},
                    NumberCase{u"zz", 36, 1295, 2, false}, NumberCase{u"", 0, 0, 0, false},
                    NumberCase{u"  ", 0, 0, 0, false}, NumberCase{u"-", 0, 0, 0, false},
                    NumberCase{u"abc", 10, 0, 0, false},
                    NumberCase{u"2147483647", 0, 2147483647, 10, false},
                    NumberCase{u"2147483648", 0, 2147483647, 10, true},
                    NumberCase{u"-2147483648", 0, INT32_MIN, 11, false},
                    NumberCase{u"-2147483649", 0, INT32_MIN, 11, true},
                    NumberCase{u"99999999999999999999", 0, 2147483647, 20, true},
                    NumberCase{u"0x7FFFFFFF", 0, 2147483647, 10, false},
                    NumberCase{u"0x80000000", 0, 2147483647, 10, true}));

TEST(UnsignedParsing, ReadsValueEndAndRange) {
    char16_t* end = nullptr;
    const char16_t* text = u"4294967295;";
    errno = 0;
    EXPECT_EQ(wcstoul(text, &end, 0), 4294967295u);
    EXPECT_EQ(end, text + 10);
    EXPECT_EQ(errno, 0);
    // One above the largest value, so the result stays at the maximum and errno reports the range
    // error.
    EXPECT_EQ(wcstoul(u"4294967296", nullptr, 10), 4294967295u);
    EXPECT_EQ(errno, ERANGE);
    // The negation wraps modulo 2 to the power 32, so 1 becomes 4294967295.
    EXPECT_EQ(wcstoul(u"-1", nullptr, 10), 4294967295u) << "a minus negates in unsigned terms";
    EXPECT_EQ(wcstoul(u"0xffffffff", nullptr, 0), 4294967295u);
}

TEST(NumberParsing, BadBaseReadsNothing) {
    const char16_t* text = u"12";
    char16_t* end = nullptr;
    errno = 0;
    // Valid bases are 0 and 2 to 36, so 1 and 37 lie just outside. The end pointer must still be
    // set, to the start of the text.
    EXPECT_EQ(wcstol(text, &end, 1), 0);
    EXPECT_EQ(end, text);
    EXPECT_EQ(errno, EINVAL);
    EXPECT_EQ(wcstoul(text, &end, 37), 0u);
    EXPECT_EQ(end, text);
}

namespace {

// The buffer has the full size that wvsprintfW may fill, terminator included. Arguments are not
// checked against the format, so each one must match its conversion.
std::u16string Format(const char16_t* format, ...) {
    char16_t buffer[WSPRINTF_BUFFER_MAX];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintfW(buffer, format, arguments);
    va_end(arguments);
    EXPECT_EQ(static_cast<std::size_t>(length), wcslen(buffer));
    return buffer;
}

} // namespace

TEST(WideFormat, ClockForms) {
    EXPECT_EQ(Format(u"%02d:%02d:%02d:%02d", 1, 2, 3, 45), u"01:02:03:45");
    // A width is a minimum: 123 keeps its three digits in a field of two.
    EXPECT_EQ(Format(u"%02d:%02d:%02d", 123, 0, 9), u"123:00:09");
}

TEST(WideFormat, NumbersWithFlagsAndWidths) {
    EXPECT_EQ(Format(u"%d|%i|%u", -5, 7, 4000000000u), u"-5|7|4000000000");
    EXPECT_EQ(Format(u"%d", INT32_MIN), u"-2147483648");
    // The sign counts towards the width. In "%05d" the zeros go between sign and digits, giving
    // -0042 and not 00-42.
    EXPECT_EQ(Format(u"%5d|%-5d|%05d", -42, -42, -42), u"  -42|-42  |-0042");
    EXPECT_EQ(Format(u"%-05d|", 3), u"3    |") << "left alignment pads with spaces";
    EXPECT_EQ(Format(u"%x|%X|%04X|%lx", 0xbeefu, 0xbeefu, 0xau, 0xFFFFFFFFu),
              u"beef|BEEF|000A|ffffffff");
    EXPECT_EQ(Format(u"%ld|%lu", -1, 3u), u"-1|3");
    EXPECT_EQ(Format(u"%0d|%1d", 0, 0), u"0|0");
}

TEST(WideFormat, TextCharactersAndPercent) {
    EXPECT_EQ(Format(u"[%s]", u"lap"), u"[lap]");
    // A width pads with spaces on the left, or on the right with a minus, while the precision cuts
    // the text to two units.
    EXPECT_EQ(Format(u"[%6s][%-6s][%.2s]", u"lap", u"lap", u"lap"), u"[   lap][lap   ][la]");
    EXPECT_EQ(Format(u"%s", static_cast<const char16_t*>(nullptr)), u"(null)");
    EXPECT_EQ(Format(u"%c%c", u'\u00E9', u'Z'), u"\u00E9Z");
    EXPECT_EQ(Format(u"100%%"), u"100%");
}

TEST(WideFormat, UnknownConversionsStandAsWritten) {
    EXPECT_EQ(Format(u"%q|%5y|", 1), u"%q|%5y|");
    // The format ends in the middle of a conversion, so the parser must stop at the terminator and
    // copy what it has seen.
    EXPECT_EQ(Format(u"end %"), u"end %");
    EXPECT_EQ(Format(u"end %-3"), u"end %-3");
}

TEST(WideFormat, StopsAtTheBufferLimit) {
    // 3000 units are more than the buffer holds, so the text alone fills it up to the last place
    // for the terminator and the number is dropped.
    const std::u16string longText(3000, u'x');
    const std::u16string result = Format(u"%s%d", longText.c_str(), 5);
    EXPECT_EQ(result, std::u16string(WSPRINTF_BUFFER_MAX - 1, u'x'));
    // This width does not fit in a 32-bit int, so it has to be limited while it is being read, and
    // the padding then stops at the buffer's end.
    EXPECT_EQ(Format(u"%99999999999d", 1).size(),
              static_cast<std::size_t>(WSPRINTF_BUFFER_MAX - 1));
}

TEST(WideFormat, BothNamesFormat) {
    char16_t buffer[32];
    // The return value counts the units written without the terminator.
    EXPECT_EQ(wsprintfW(buffer, u"%d-%s", 7, u"a"), 3);
    EXPECT_EQ(std::u16string(buffer), u"7-a");
    EXPECT_EQ(wsprintf(buffer, u"%03u", 9u), 3);
    EXPECT_EQ(std::u16string(buffer), u"009");
}
