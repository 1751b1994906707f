/*
 * Checks the conversions between byte strings and UTF-16, for the ANSI code page and for UTF-8.
 * The ANSI tests push all non-zero bytes through both the Win32 calls and the run-time functions,
 * which differ in how they count the terminator and treat characters the code page lacks. The
 * UTF-8 tests cover valid text and the replacement of malformed input, and the last test covers
 * size queries and error codes.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Windows-1252 0x80-0x9F as the code page defines them; the five undefined bytes stand for
// the C1 controls of the same value.
constexpr char16_t expectedHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Zero is left out because it would end the string early for calls that look for a terminator.
// Byte b therefore sits at index b - 1.
std::string AllBytes() {
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        bytes += static_cast<char>(b);
    }
    return bytes;
}

} // namespace

TEST(AnsiCodePage, EveryByteSurvivesARoundTrip) {
    const std::string bytes = AllBytes();
    char16_t wide[256];
    // The 255 characters and their terminator fill the array exactly, and the Win32 count includes
    // the terminator.
    EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, bytes.c_str(), -1, wide, 256), 256);
    for (int b = 0x80; b <= 0x9F; ++b) {
        EXPECT_EQ(wide[b - 1], expectedHigh[b - 0x80]) << "byte " << b;
    }
    EXPECT_EQ(wide[0xE9 - 1], char16_t{0xE9});
    char narrow[256];
    // Starts as TRUE so that the check below shows the call cleared it.
    BOOL usedDefault = TRUE;
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, wide, -1, narrow, 256, nullptr, &usedDefault), 256);
    EXPECT_FALSE(usedDefault);
    EXPECT_EQ(std::string(narrow), bytes);
}

TEST(AnsiCodePage, RunTimeConversionsAgreeWithTheCodePage) {
    const std::string bytes = AllBytes();
    char16_t wide[256];
    // Unlike the Win32 calls, the run-time functions leave the terminator out of their count,
    // hence 255 for the same text.
    EXPECT_EQ(mbstowcs(wide, bytes.c_str(), 256), 255u);
    char narrow[256];
    EXPECT_EQ(wcstombs(narrow, wide, 256), 255u);
    EXPECT_EQ(std::string(narrow), bytes);
    // With a null destination the limit of 0 is ignored and the needed length is returned. The
    // euro sign counts as one byte, so the second call gives 2.
    EXPECT_EQ(mbstowcs(static_cast<char16_t*>(nullptr), "abc\x80", 0), 4u);
    EXPECT_EQ(wcstombs(static_cast<char*>(nullptr), u"\u20ACx", 0), 2u);
}

TEST(AnsiCodePage, RunTimeConversionsRespectTheLimit) {
    // The filler shows which elements were written: the fourth must still be x after a conversion
    // limited to three.
    char16_t wide[4] = {u'x', u'x', u'x', u'x'};
    EXPECT_EQ(mbstowcs(wide, "abcdef", 3), 3u);
    EXPECT_EQ(std::u16string(wide, 4), u"abcx") << "no terminator when the limit cuts";
    char narrow[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(wcstombs(narrow, u"ab", 4), 2u);
    EXPECT_EQ(std::string(narrow), "ab");
    // The run-time function fails on a character outside the code page, where WideCharToMultiByte
    // puts in a default character.
    EXPECT_EQ(wcstombs(narrow, u"a\u4E2D", 4), static_cast<std::size_t>(-1));
}

TEST(AnsiCodePage, MissingCharactersBecomeTheDefault) {
    char narrow[8];
    BOOL usedDefault = FALSE;
    // Four characters, two of them replaced, and the terminator make 5.
    EXPECT_EQ(
        WideCharToMultiByte(CP_ACP, 0, u"a\u4E2Db\u0080", -1, narrow, 8, nullptr, &usedDefault), 5);
    EXPECT_EQ(std::string(narrow), "a?b?") << "U+0080 is not in the code page: 0x80 is the euro";
    EXPECT_TRUE(usedDefault);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u4E2D", -1, narrow, 8, "#", nullptr), 2);
    EXPECT_EQ(std::string(narrow), "#");
}

TEST(Utf8, RoundTripsAllPlanes) {
    // The characters take 1, 2, 3, 4 and 1 bytes in UTF-8, 11 in all, but 6 units in UTF-16, where
    // U+1F600 is a surrogate pair.
    const std::u16string text = u"a\u00E9\u20AC\U0001F600z";
    const std::string utf8 = platform::kernel::ToUtf8(text);
    EXPECT_EQ(utf8, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z");
    EXPECT_EQ(platform::kernel::FromUtf8(utf8), text);
    char buffer[16];
    // An explicit length converts no terminator, so the result is 11. The call below passes -1 and
    // gets 6 + 1.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), buffer,
                                  16, nullptr, nullptr),
              static_cast<int>(utf8.size()));
    char16_t back[16];
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, back, 16),
              static_cast<int>(text.size()) + 1);
    EXPECT_EQ(std::u16string(back), text);
}

TEST(Utf8, MalformedInputBecomesReplacementCharacters) {
    using platform::kernel::FromUtf8;
    using platform::kernel::ToUtf8;
    // In these cases each offending byte yields a replacement character of its own, so a refused
    // three-byte sequence gives three.
    EXPECT_EQ(FromUtf8("\x80"), u"\uFFFD");
    EXPECT_EQ(FromUtf8("a\xC3"), u"a\uFFFD") << "cut sequence";
    EXPECT_EQ(FromUtf8("\xC0\xAF"), u"\uFFFD\uFFFD") << "overlong";
    EXPECT_EQ(FromUtf8("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD") << "encoded surrogate";
    EXPECT_EQ(FromUtf8("\xF4\x90\x80\x80x"), u"\uFFFD\uFFFD\uFFFD\uFFFDx") << "beyond U+10FFFF";
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t{0xD800}) + u"x"), "\xEF\xBF\xBDx")
        << "lone surrogate";
    EXPECT_EQ(ToUtf8(std::u16string(1, char16_t{0xDC00})), "\xEF\xBF\xBD");
}

TEST(CodePageConversion, SizeQueriesAndFailures) {
    // A destination size of 0 asks for the needed length: 4 with the terminator for -1, but 2 when
    // two characters are named.
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"abc", -1, nullptr, 0, nullptr, nullptr), 4);
    EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"abc", 2, nullptr, 0, nullptr, nullptr), 2);
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "\xE2\x82\xAC", 3, nullptr, 0), 1);

    char small[2];
    char16_t wide[4];
    struct Failure {
        std::function<int()> call;
        DWORD error;
    };
    // Each call breaks one rule, such as a buffer too small for the text, an unsupported code
    // page, a zero source length, or a null destination with a non-zero size.
    const Failure failures[] = {
        {[&] { return WideCharToMultiByte(CP_ACP, 0, u"abc", -1, small, 2, nullptr, nullptr); },
         ERROR_INSUFFICIENT_BUFFER},
        {[&] { return MultiByteToWideChar(CP_ACP, 0, "abcdef", -1, wide, 4); },
         ERROR_INSUFFICIENT_BUFFER},
        {[&] { return WideCharToMultiByte(437, 0, u"a", -1, small, 2, nullptr, nullptr); },
         ERROR_INVALID_PARAMETER},
        {[&] { return WideCharToMultiByte(CP_ACP, 0, nullptr, -1, small, 2, nullptr, nullptr); },
         ERROR_INVALID_PARAMETER},
        {[&] { return WideCharToMultiByte(CP_ACP, 0, u"a", 0, small, 2, nullptr, nullptr); },
         ERROR_INVALID_PARAMETER},
        {[&] { return WideCharToMultiByte(CP_UTF8, 0, u"a", -1, small, 2, "?", nullptr); },
         ERROR_INVALID_PARAMETER},
        {[&] { return MultiByteToWideChar(CP_ACP, 0, "a", -1, nullptr, 4); },
         ERROR_INVALID_PARAMETER},
        {[&] { return MultiByteToWideChar(CP_ACP, 0, "a", -1, wide, -1); },
         ERROR_INVALID_PARAMETER},
        {[&] { return MultiByteToWideChar(CP_ACP, 8, "a", -1, wide, 4); }, ERROR_INVALID_FLAGS},
    };
    for (std::size_t i = 0; i < std::size(failures); ++i) {
        // Cleared first so that an error left by the previous case cannot pass for this one's.
        SetLastError(ERROR_SUCCESS);
        EXPECT_EQ(failures[i].call(), 0) << "case " << i;
        EXPECT_EQ(GetLastError(), failures[i].error) << "case " << i;
    }
}
