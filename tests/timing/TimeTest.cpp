/*
 * Checks Time, a signed 64-bit count of milliseconds, and BoxedTime, the object that wraps it. A
 * table runs each value through the component getters and all three text forms, so one row shows
 * how they agree. The remaining tests cover the edges of the arithmetic, the reading of the local
 * clock and the way a boxed value compares and reports its type.
 */
#include "timing/BoxedTime.h"

#include "platform/clock/Clock.h"
#include "runtime/TypeRegistry.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

namespace {

struct ComponentCase {
    const char* label;
    LONGLONG milliseconds;
    // The parts are cut toward zero and each carries the sign: -1,500 ms is -1 s and -500 ms, or
    // -50 hundredths.
    LONG hours, minutes, seconds, millisecondsPart, hundredths;
    const WCHAR* longForm;
    // With hours other than zero this form is hours, minutes and seconds; with zero hours it is
    // minutes, seconds and hundredths, so "02:05:67" means 2 min 5.67 s.
    const WCHAR* shortWithHundredths;
    const WCHAR* shortWithout;
};

// As an example, 125,678 ms is 2 min with 5,678 left, which is 5 s and 678 ms, or 67 hundredths.
// Hours are not reduced to days, and two places are a minimum, so 100 hours take three.
const ComponentCase componentCases[] = {
    {"zero", 0, 0, 0, 0, 0, 0, u"00:00:00:00", u"00:00:00", u"00:00:00"},
    {"1h 2min 3.456s", 3'723'456, 1, 2, 3, 456, 45, u"01:02:03:45", u"01:02:03", u"01:02:03"},
    {"2min 5.678s", 125'678, 0, 2, 5, 678, 67, u"00:02:05:67", u"02:05:67", u"00:02:05"},
    {"hundredths truncate", 59'999, 0, 0, 59, 999, 99, u"00:00:59:99", u"00:59:99", u"00:00:59"},
    {"hours not reduced", 30 * 3'600'000LL, 30, 0, 0, 0, 0, u"30:00:00:00", u"30:00:00",
     u"30:00:00"},
    {"100 hours", 100 * 3'600'000LL, 100, 0, 0, 0, 0, u"100:00:00:00", u"100:00:00", u"100:00:00"},
    {"negative", -1'500, 0, 0, -1, -500, -50, u"00:00:-1:-50", u"00:-1:-50", u"00:00:-1"},
    {"negative hour", -3'600'001, -1, 0, 0, -1, 0, u"-1:00:00:00", u"-1:00:00", u"-1:00:00"},
};

class TimeComponents : public testing::TestWithParam<ComponentCase> {};

TEST_P(TimeComponents, AreTruncatedAndFormatted) {
    const ComponentCase& c = GetParam();
    Time time(c.milliseconds);
    EXPECT_EQ(time.GetHours(), c.hours);
    EXPECT_EQ(time.GetMinutes(), c.minutes);
    EXPECT_EQ(time.GetSeconds(), c.seconds);
    EXPECT_EQ(time.GetMilliseconds(), c.millisecondsPart);
    EXPECT_EQ(time.GetHundredths(), c.hundredths);
    EXPECT_EQ(time.ToString(), c.longForm);
    EXPECT_EQ(time.ToShortString(true), c.shortWithHundredths);
    EXPECT_EQ(time.ToShortString(false), c.shortWithout);
}

INSTANTIATE_TEST_SUITE_P(Table, TimeComponents, testing::ValuesIn(componentCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "1h 2min 3.456s" becomes "1h_2min_3_456s". Labels must
                             // stay distinct after the replacement.
                             std::string name = info.param.label;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative char
                                 // values.
                                 if (!isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(Time, BuiltFromComponentsInThirtyTwoBits) {
    EXPECT_EQ(Time(1, 2, 3, 456).GetTotalMilliseconds(), 3'723'456);
    EXPECT_EQ(Time(23, 59, 59, 999).GetTotalMilliseconds(), 86'399'999);
    // 2^31 ms does not fit: it wraps to the most negative 32-bit value, sign-extended.
    EXPECT_EQ(Time(0, 0, 0, 0x7FFFFFFF).GetTotalMilliseconds(), 0x7FFFFFFF);
    // The parts are 2,145,600,000 + 1,860,000 + 23,000 + 648 = 2,147,483,648, one more than the
    // case before.
    EXPECT_EQ(Time(596, 31, 23, 648).GetTotalMilliseconds(), -2'147'483'648LL);
}

TEST(Time, ArithmeticWrapsAndComparesSigned) {
    Time a(1'000);
    Time b(-250);
    EXPECT_EQ((a + b).GetTotalMilliseconds(), 750);
    EXPECT_EQ((b - a).GetTotalMilliseconds(), -1'250);
    Time c = a;
    c += Time(5);
    c -= Time(10);
    EXPECT_EQ(c.GetTotalMilliseconds(), 995);
    EXPECT_EQ(a.GetTotalMilliseconds(), 1'000) << "the non-assigning forms leave a alone";

    Time largest(std::numeric_limits<LONGLONG>::max());
    // In the sum of two times the wrap happens at 64 bits, unlike the constructor from components,
    // which wraps at 32.
    EXPECT_EQ((largest + Time(1)).GetTotalMilliseconds(), std::numeric_limits<LONGLONG>::min());
    EXPECT_TRUE(b < a);
    EXPECT_TRUE(b <= b);
    EXPECT_TRUE(a > b);
    EXPECT_TRUE(a >= a);
    EXPECT_TRUE(Time(-1) < Time());
    EXPECT_TRUE(Time(7) == Time(7));
    EXPECT_TRUE(Time(7) != Time(8));
}

TEST(Time, NowIsTheLocalTimeOfDay) {
    platform::clock::ScopedVirtualClock clock;
    EXPECT_EQ(Time::Now(), Time(8, 0, 0, 0));
    // One whole day plus 1,234 ms: the day drops out and 08:00:00 becomes 08:00:01.234.
    clock.Clock().Advance(86'400'000 + 1'234);
    EXPECT_EQ(Time::Now(), Time(8, 0, 1, 234)) << "the date is ignored";
}

TEST(BoxedTime, IsEnteredAsTimeAndComparesByValue) {
    InterfacePtr<BoxedTime> boxed = Box(Time(3'723'456));
    EXPECT_EQ(boxed->ToString(), u"01:02:03:45");
    EXPECT_EQ(String::Format(u"[{0}]", boxed), u"[01:02:03:45]");
    // The hash is 0 for both values tried, so it does not tell times apart; only Equals does.
    EXPECT_EQ(boxed->GetHashCode(), 0);
    EXPECT_EQ(Box(Time(-5))->GetHashCode(), 0);
    EXPECT_EQ(GetTypeOf(boxed)->GetName(), u"Time");

    InterfacePtr<IObject> clone = boxed->Clone();
    EXPECT_TRUE(boxed->Equals(clone));
    EXPECT_FALSE(boxed->Equals(Box(Time(3'723'457))));
    EXPECT_FALSE(boxed->Equals(nullptr));
    // Null compares as unequal, but a box of another type throws, even with the same number
    // inside. Code that compares mixed objects has to check the type first.
    EXPECT_TRUE(testsupport::ThrowsMessage([&] { boxed->Equals(Box(LONG{3'723'456})); },
                                           u"Bad class cast"));
}

TEST(BoxedTime, IsKindOfTheTimeValueType) {
    InterfacePtr<BoxedTime> boxed = Box(Time());
    InterfacePtr<Type> type = GetTypeOf(boxed);
    // The type counts as kind of the value type, of its box base and of Object, but not of another
    // boxed type such as Int32.
    EXPECT_TRUE(type->IsKindOf(&ValueTypeDescriptor<Time>()));
    EXPECT_TRUE(type->IsKindOf(&BoxBase<Time>::ClassDescriptor()));
    EXPECT_TRUE(type->IsKindOf(&Object::ClassDescriptor()));
    EXPECT_FALSE(type->IsKindOf(&Int32::ClassDescriptor()));
    EXPECT_EQ(String(ValueTypeDescriptor<Time>().name), u"Time");
}

} // namespace
