/*
 * Checks the text that Int32::ToString and UInt32::ToString give for a value, a format string and
 * a NumberFormatInfo. The fixture holds info_ from FixedNumberFormat, so expected texts can be
 * plain literals, and tests that need other signs, patterns or group sizes set them on info_ just
 * before formatting. The last test leaves the provider out and takes its expected sign from the
 * current locale.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"
#include "text/Int32.h"
#include "text/UInt32.h"

#include <gtest/gtest.h>

using testsupport::ThrowsMessage;

namespace {

struct IntegerCase {
    LONG value;
    const WCHAR* format;
    const WCHAR* expected;
};

class IntegerFormat : public testing::Test {
protected:
    // gtest builds a new fixture for each test, so FixedNumberFormat is called again before each
    // test body.
    InterfacePtr<NumberFormatInfo> info_ = FixedNumberFormat();
};

TEST_F(IntegerFormat, StandardSpecifiers) {
    // With G the number counts significant digits: 12355 as G3 rounds to 1.24E4, and 99999 as G2
    // carries over to 1E5. With D and X it is a minimum width filled with zeros behind the sign,
    // so -42 as D5 is -00042. P multiplies by 100 first, so 12 becomes 1,200 %. The smallest value
    // is written as a subtraction because 2147483648 does not fit a 32-bit signed literal.
    const IntegerCase cases[] = {
        {-2147483647 - 1, u"G", u"-2147483648"},
        {123, u"", u"123"},
        {0, u"G", u"0"},
        {12345, u"G3", u"1.23E4"},
        {12345, u"g3", u"1.23e4"},
        {12355, u"G3", u"1.24E4"},
        {99999, u"G2", u"1E5"},
        {12000, u"G10", u"12000"},
        {-5, u"G", u"-5"},
        {0, u"D", u"0"},
        {-42, u"D5", u"-00042"},
        {42, u"d1", u"42"},
        {7, u"D12", u"000000000007"},
        {0, u"X", u"0"},
        {0, u"X3", u"000"},
        {-1, u"X", u"FFFFFFFF"},
        {255, u"x", u"ff"},
        {1033, u"X4", u"0409"},
        {12345, u"E2", u"1.23E+004"},
        {12345, u"e", u"1.234500e+004"},
        {-12345, u"E0", u"-1E+004"},
        {5, u"E1", u"5.0E+000"},
        {1999, u"E1", u"2.0E+003"},
        {1234, u"F", u"1234.00"},
        {-1234, u"F1", u"-1234.0"},
        {1234567, u"N0", u"1,234,567"},
        {1234567, u"N", u"1,234,567.00"},
        {-1234, u"N0", u"-1,234"},
        {123, u"N0", u"123"},
        {0, u"N1", u"0.0"},
        {1234, u"C", u"$1,234.00"},
        {-1234, u"C0", u"($1,234)"},
        {12, u"P0", u"1,200 %"},
        {-12, u"P1", u"-1,200.0 %"},
        {0, u"P0", u"0 %"},
    };
    for (const IntegerCase& c : cases) {
        EXPECT_EQ(Int32::ToString(c.value, c.format, info_), String(c.expected))
            << c.value << " " << Utf8(c.format);
    }
}

TEST_F(IntegerFormat, GroupSizesRepeatTheLastUnlessItIsZero) {
    struct GroupCase {
        std::initializer_list<LONG> sizes;
        const WCHAR* expected;
    };
    // Sizes count from the right. For 1234567, {3, 2} cuts off 567, then 34, and leaves 12; {3, 0}
    // cuts off 567 and leaves 1234 whole; {1, 2, 3} cuts off 7, 56 and 234 and leaves 1.
    const GroupCase cases[] = {
        {{3}, u"1,234,567"}, {{3, 2}, u"12,34,567"},     {{3, 0}, u"1234,567"},
        {{}, u"1234567"},    {{1, 2, 3}, u"1,234,56,7"},
    };
    for (const GroupCase& c : cases) {
        info_->SetNumberGroupSizes(Sizes(c.sizes));
        EXPECT_EQ(Int32::ToString(1234567, u"N0", info_), String(c.expected));
    }
}

TEST_F(IntegerFormat, NegativeNumberPatterns) {
    // The index in this array is the pattern number, so the order of the texts matters.
    const WCHAR* expected[] = {u"(1,234)", u"-1,234", u"- 1,234", u"1,234-", u"1,234 -"};
    for (LONG pattern = 0; pattern < 5; ++pattern) {
        info_->SetNumberNegativePattern(pattern);
        EXPECT_EQ(Int32::ToString(-1234, u"N0", info_), String(expected[pattern])) << pattern;
    }
}

TEST_F(IntegerFormat, CurrencyPatterns) {
    info_->SetCurrencySymbol(u"EUR");
    // A sign other than the minus shows that the patterns insert the configured one. Patterns 0,
    // 4, 14 and 15 use parentheses and show no sign.
    info_->SetNegativeSign(u"~");
    const WCHAR* positive[] = {u"EUR5", u"5EUR", u"EUR 5", u"5 EUR"};
    for (LONG pattern = 0; pattern < 4; ++pattern) {
        info_->SetCurrencyPositivePattern(pattern);
        EXPECT_EQ(Int32::ToString(5, u"C0", info_), String(positive[pattern])) << pattern;
    }
    const WCHAR* negative[] = {u"(EUR5)", u"~EUR5",  u"EUR~5",   u"EUR5~",  u"(5EUR)", u"~5EUR",
                               u"5~EUR",  u"5EUR~",  u"~5 EUR",  u"~EUR 5", u"5 EUR~", u"EUR 5~",
                               u"EUR ~5", u"5~ EUR", u"(EUR 5)", u"(5 EUR)"};
    for (LONG pattern = 0; pattern < 16; ++pattern) {
        info_->SetCurrencyNegativePattern(pattern);
        EXPECT_EQ(Int32::ToString(-5, u"C0", info_), String(negative[pattern])) << pattern;
    }
}

TEST_F(IntegerFormat, PercentPatterns) {
    const WCHAR* positive[] = {u"500 %", u"500%", u"%500"};
    const WCHAR* negative[] = {u"-500 %", u"-500%", u"-%500"};
    for (LONG pattern = 0; pattern < 3; ++pattern) {
        // Both patterns take the same number here, although the positive and negative settings are
        // separate.
        info_->SetPercentPositivePattern(pattern);
        info_->SetPercentNegativePattern(pattern);
        EXPECT_EQ(Int32::ToString(5, u"P0", info_), String(positive[pattern]));
        EXPECT_EQ(Int32::ToString(-5, u"P0", info_), String(negative[pattern]));
    }
}

TEST_F(IntegerFormat, LocaleSignsAndSeparatorsAreUsed) {
    info_->SetNegativeSign(u"\u2212");
    // The positive sign shows up in the E exponent, as in 1,23E++004, but not in the G exponent,
    // which stays E4.
    info_->SetPositiveSign(u"\u002B\u002B");
    info_->SetNumberDecimalSeparator(u",");
    EXPECT_EQ(Int32::ToString(-12345, u"G3", info_), String(u"\u22121,23E4"));
    EXPECT_EQ(Int32::ToString(12345, u"E2", info_), String(u"1,23E++004"));
    EXPECT_EQ(Int32::ToString(-7, u"D2", info_), String(u"\u221207"));
}

TEST_F(IntegerFormat, NonStandardSpecifiersThrow) {
    // A format is one known letter and an optional short number: X123 has too many digits, while
    // D12 in the table above is accepted.
    for (const WCHAR* format : {u"Q", u"X123", u"s", u"1X", u"N-1", u"G 2", u"XX"}) {
        EXPECT_TRUE(
            ThrowsMessage([&] { Int32::ToString(5, format, info_); }, u"Format specifier error."))
            << Utf8(format);
    }
}

TEST_F(IntegerFormat, UnsignedValues) {
    // The same bits as a signed value would be -1, so a sign in the output would mean the value
    // went through Int32.
    EXPECT_EQ(UInt32::ToString(4294967295u, u"G", info_), String(u"4294967295"));
    EXPECT_EQ(UInt32::ToString(4294967295u, u"N0", info_), String(u"4,294,967,295"));
    EXPECT_EQ(UInt32::ToString(0x80000000u, u"X", info_), String(u"80000000"));
}

TEST_F(IntegerFormat, WithoutProviderUsesTheCurrentLocale) {
    InterfacePtr<NumberFormatInfo> current = NumberFormatInfo::CurrentInfo();
    // The sign is read from the current locale because users can change it. Passing nullptr in the
    // next check is also accepted as having no provider.
    EXPECT_EQ(Int32::ToString(-5, u"D"), current->GetNegativeSign() + u"5");
    EXPECT_EQ(Int32::ToString(1234, u"X", nullptr), String(u"4D2"));
}

} // namespace
