/*
 * Checks NumberFormatInfo objects built from the user's locale: how grouping texts turn into
 * sizes, which settings follow the locale and which percent settings are fixed, and what GetFormat
 * hands out. Locale-dependent values are read at run time, so the expectations follow the
 * machine's settings.
 */
#include "platform/kernel/Locale.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<LONG> ToVector(const Array<LONG>& sizes) {
    return std::vector<LONG>(sizes.begin(), sizes.end());
}

TEST(NumberFormatInfoTest, GroupingTextsBecomeGroupSizes) {
    struct GroupingCase {
        const WCHAR* text;
        std::vector<LONG> sizes;
    };
    // A closing 0 means that the last size repeats and is dropped, so 3;2;0 gives 3, 2. Without it
    // a 0 is added, so 3 gives 3, 0, and digits beyond the first group stay together.
    const GroupingCase cases[] = {
        {u"3;0", {3}},
        {u"3;2;0", {3, 2}},
        {u"3", {3, 0}},
        {u"", {}},
    };
    for (const GroupingCase& c : cases) {
        EXPECT_EQ(ToVector(NumberFormatInfo::ParseGroupSizes(c.text)), c.sizes) << Utf8(c.text);
    }
}

TEST(NumberFormatInfoTest, ReadsTheLocaleAndFixedPercentSettings) {
    InterfacePtr<NumberFormatInfo> info = NumberFormatInfo::CurrentInfo();
    EXPECT_EQ(info->GetLocale(), static_cast<LCID>(LOCALE_USER_DEFAULT));
    WCHAR decimal[4] = {};
    // GetLocaleInfoW returns 0 on failure, so the test stops here before it compares against an
    // empty buffer.
    ASSERT_GT(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, decimal, 4), 0);
    EXPECT_EQ(info->GetNumberDecimalSeparator(), String(decimal));
    EXPECT_EQ(info->GetPercentDecimalSeparator(), String(decimal));
    EXPECT_FALSE(info->GetPositiveSign().IsEmpty()); // an empty locale sign becomes "+"
    EXPECT_EQ(info->GetPercentSymbol(), String(u"%"));
    EXPECT_TRUE(info->GetPercentAltSymbol().IsEmpty());
    EXPECT_EQ(info->GetPercentNegativePattern(), 0);
    EXPECT_EQ(info->GetPercentPositivePattern(), 0);
    EXPECT_EQ(info->GetNumberDecimalDigits(), info->GetPercentDecimalDigits());
}

TEST(NumberFormatInfoTest, EachCallBuildsANewObject) {
    InterfacePtr<NumberFormatInfo> first = NumberFormatInfo::CurrentInfo();
    // The changed sign must not reach the next CurrentInfo object, so a caller may adjust its own.
    first->SetNegativeSign(u"neg");
    EXPECT_NE(NumberFormatInfo::CurrentInfo()->GetNegativeSign(), String(u"neg"));
}

TEST(NumberFormatInfoTest, ProvidesOnlyNumberFormatInformation) {
    InterfacePtr<NumberFormatInfo> info = NumberFormatInfo::CurrentInfo();
    InterfacePtr<IObject> format = info->GetFormat(INumberFormatInfo::descriptor.iid);
    // Both sides are cast to IObject to compare identity across different interface types. An
    // interface it does not provide gives an empty pointer, not an exception.
    EXPECT_EQ(static_cast<IObject*>(format.Get()), static_cast<IObject*>(info.Get()));
    EXPECT_TRUE(info->GetFormat(IFormattable::descriptor.iid).IsEmpty());
}

TEST(NumberFormatInfoTest, ArraySettersShare) {
    InterfacePtr<NumberFormatInfo> info = NumberFormatInfo::CurrentInfo();
    Array<LONG> sizes = Sizes({4});
    info->SetCurrencyGroupSizes(sizes);
    // The setter keeps the caller's buffer instead of copying its elements.
    EXPECT_TRUE(info->GetCurrencyGroupSizes().SharesBufferWith(sizes));
}

} // namespace
