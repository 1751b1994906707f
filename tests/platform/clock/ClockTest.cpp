/*
 * Pins down how the virtual clock keeps a tick counter and a calendar time, and how the Windows
 * time functions follow it. Tests on a bare VirtualClock look at the object alone; those that call
 * GetTickCount, Sleep or GetLocalTime first create a ScopedVirtualClock, which makes its clock the
 * current one until the scope ends. Advance moves both values, while the two setters move one and
 * leave the other. Times are compared as tuples from Fields, and expected values are mostly
 * written as SYSTEMTIME lists.
 */
#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

#include <tuple>

using platform::clock::ScopedVirtualClock;
using platform::clock::VirtualClock;

namespace {

constexpr ULONGLONG msPerDay = 24ULL * 60 * 60 * 1000;

// SYSTEMTIME has no comparison of its own, so the fields go into a tuple, which compares them all.
// The weekday stands after the day here, but before it in a SYSTEMTIME list: {2026, 1, 1, 5, 8,
// ...} is Monday, 5 January, 8 o'clock.
std::tuple<int, int, int, int, int, int, int, int> Fields(const SYSTEMTIME& t) {
    return {t.wYear, t.wMonth,  t.wDay,    t.wDayOfWeek,
            t.wHour, t.wMinute, t.wSecond, t.wMilliseconds};
}

// The weekday stays 0, so where the result must carry another one, the clock has to work it out
// from the date.
SYSTEMTIME Time(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second, WORD ms) {
    SYSTEMTIME t{};
    t.wYear = year;
    t.wMonth = month;
    t.wDay = day;
    t.wHour = hour;
    t.wMinute = minute;
    t.wSecond = second;
    t.wMilliseconds = ms;
    return t;
}

// 5 January 2026 is a Monday, the day on which a new virtual clock starts; the weekday is set
// because this value serves as an expected one.
SYSTEMTIME Monday(WORD hour, WORD minute, WORD second, WORD ms) {
    SYSTEMTIME t = Time(2026, 1, 5, hour, minute, second, ms);
    t.wDayOfWeek = 1;
    return t;
}

} // namespace

TEST(VirtualClock, StartsAtTickZeroOnMondayMorning) {
    VirtualClock clock;
    EXPECT_EQ(clock.Ticks(), 0u);
    EXPECT_EQ(Fields(clock.LocalTime()), Fields(SYSTEMTIME{2026, 1, 1, 5, 8, 0, 0, 0}));
}

TEST(VirtualClock, AdvanceMovesTicksAndLocalTimeTogether) {
    VirtualClock clock;
    // 86,400,000 + 3,600,000 + 60,000 + 1,000 + 1 milliseconds, which takes Monday 08:00 to
    // Tuesday 09:01:01.001.
    clock.Advance(90'061'001); // 1 day 1 h 1 min 1 s 1 ms
    EXPECT_EQ(clock.Ticks(), 90'061'001u);
    EXPECT_EQ(Fields(clock.LocalTime()), Fields(SYSTEMTIME{2026, 1, 2, 6, 9, 1, 1, 1}));
}

// The start carries no weekday, the expected time does.
struct DayTurn {
    SYSTEMTIME start;
    ULONGLONG advance;
    SYSTEMTIME expected;
};

class VirtualClockDays : public testing::TestWithParam<DayTurn> {};

TEST_P(VirtualClockDays, TurnAtMidnight) {
    VirtualClock clock;
    clock.SetLocalTime(GetParam().start);
    clock.Advance(GetParam().advance);
    EXPECT_EQ(Fields(clock.LocalTime()), Fields(GetParam().expected));
}

// The cases cover the end of a day and of a year, then the leap-year rules: 2028 has a 29
// February, 2100 has none as a century year, and 2000 has one because 400 divides it. The last
// goes from one Sunday to the next, where the weekday must come back to 0.
INSTANTIATE_TEST_SUITE_P(
    Calendar, VirtualClockDays,
    testing::Values(
        DayTurn{Time(2026, 1, 5, 23, 59, 59, 999), 1, SYSTEMTIME{2026, 1, 2, 6, 0, 0, 0, 0}},
        DayTurn{Time(2026, 12, 31, 23, 59, 59, 999), 1, SYSTEMTIME{2027, 1, 5, 1, 0, 0, 0, 0}},
        DayTurn{Time(2028, 2, 28, 12, 0, 0, 0), msPerDay, SYSTEMTIME{2028, 2, 2, 29, 12, 0, 0, 0}},
        DayTurn{Time(2100, 2, 28, 12, 0, 0, 0), msPerDay, SYSTEMTIME{2100, 3, 1, 1, 12, 0, 0, 0}},
        DayTurn{Time(2000, 2, 28, 0, 0, 0, 0), msPerDay, SYSTEMTIME{2000, 2, 2, 29, 0, 0, 0, 0}},
        DayTurn{Time(2026, 1, 4, 0, 0, 0, 0), 7 * msPerDay,
                SYSTEMTIME{2026, 1, 0, 11, 0, 0, 0, 0}}));

TEST(VirtualClock, SetTicksLeavesTheLocalClockAlone) {
    VirtualClock clock;
    clock.SetTicks(123'456);
    EXPECT_EQ(clock.Ticks(), 123'456u);
    EXPECT_EQ(Fields(clock.LocalTime()), Fields(SYSTEMTIME{2026, 1, 1, 5, 8, 0, 0, 0}));
}

// Setting the time back by an hour must not take back the 5000 ticks: code that measures durations
// by ticks sees no jump when the wall clock is changed.
TEST(VirtualClock, SetLocalTimeBackLeavesTheTicksAlone) {
    VirtualClock clock;
    clock.Advance(5000);
    clock.SetLocalTime(Time(2026, 1, 5, 7, 0, 0, 0));
    EXPECT_EQ(clock.Ticks(), 5000u);
    EXPECT_EQ(Fields(clock.LocalTime()), Fields(SYSTEMTIME{2026, 1, 1, 5, 7, 0, 0, 0}));
}

TEST(VirtualClock, SetLocalTimeCarriesFieldsOutOfRange) {
    VirtualClock clock;
    // Month 13 of 2026 is January 2027, and 24:60 is 25 hours, so the result is one o'clock on 2
    // January, a Saturday.
    clock.SetLocalTime(Time(2026, 13, 1, 24, 60, 0, 0));
    EXPECT_EQ(Fields(clock.LocalTime()), Fields(SYSTEMTIME{2027, 1, 6, 2, 1, 0, 0, 0}));
}

TEST(TickCount, WrapsAt32BitsWhileTheWideCounterGoesOn) {
    ScopedVirtualClock scope;
    // Ten ticks before the 32-bit counter returns to zero; after 20 more the narrow counter shows
    // 10 and the wide one 2^32 + 10.
    scope.Clock().SetTicks(0xFFFFFFFFULL - 9);
    EXPECT_EQ(GetTickCount(), 0xFFFFFFF6u);
    scope.Clock().Advance(20);
    EXPECT_EQ(GetTickCount(), 10u);
    EXPECT_EQ(GetTickCount64(), 0x100000000ULL + 10);
}

TEST(VirtualClock, SleepMovesTheClockOnInsteadOfWaiting) {
    ScopedVirtualClock scope;
    // Returns with the clock moved on by 1500 ms, from tick 0 and 08:00:00 to tick 1500 and
    // 08:00:01.500.
    Sleep(1500);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(GetTickCount64(), 1500u);
    EXPECT_EQ(Fields(now), Fields(SYSTEMTIME{2026, 1, 1, 5, 8, 0, 1, 500}));
}

TEST(ClockInstall, ScopedVirtualClockIsCurrentAndRestoresTheSystemClock) {
    EXPECT_FALSE(platform::clock::IsVirtual());
    {
        ScopedVirtualClock scope;
        EXPECT_TRUE(platform::clock::IsVirtual());
        // The addresses are compared, as two clocks with equal times would not show which one is
        // installed.
        EXPECT_EQ(&platform::clock::Current(), &scope.Clock());
        scope.Clock().Advance(250);
        SYSTEMTIME now{};
        GetLocalTime(&now);
        EXPECT_EQ(Fields(now), Fields(SYSTEMTIME{2026, 1, 1, 5, 8, 0, 0, 250}));
        EXPECT_EQ(GetTickCount64(), 250u);
    }
    EXPECT_FALSE(platform::clock::IsVirtual());
}

// The end of the inner scope must bring back the clock that was current before it, not the system
// clock.
TEST(ClockInstall, NestedScopesRestoreTheOuterClock) {
    ScopedVirtualClock outer;
    {
        ScopedVirtualClock inner;
        EXPECT_EQ(&platform::clock::Current(), &inner.Clock());
    }
    EXPECT_EQ(&platform::clock::Current(), &outer.Clock());
}

// No scope is open here, so the calls read the real clock and only ranges can be tested. Two
// readings may fall in the same tick, hence "not less" instead of "greater".
TEST(SystemClock, TicksNeverGoBackAndLocalTimeIsValid) {
    const ULONGLONG first = GetTickCount64();
    EXPECT_GE(GetTickCount64(), first);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_GE(now.wYear, 2024);
    EXPECT_TRUE(now.wMonth >= 1 && now.wMonth <= 12);
    EXPECT_TRUE(now.wDay >= 1 && now.wDay <= 31);
    EXPECT_LE(now.wDayOfWeek, 6);
    EXPECT_LE(now.wHour, 23);
    EXPECT_LE(now.wSecond, 59);
    EXPECT_LE(now.wMilliseconds, 999);
}

TEST(VirtualClock, UniversalTimeIsTheLocalClockLessItsOffset) {
    ScopedVirtualClock scope;
    VirtualClock& clock = scope.Clock();
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    EXPECT_EQ(Fields(utc), Fields(Monday(8, 0, 0, 0))) << "the local time zone is UTC until told";
    // The offset is in minutes, and UTC is local time minus it: 08:00 less 90 minutes is 06:30,
    // and less -600 minutes is 18:00. The local time read at the end shows that changing the
    // offset did not move it.
    clock.SetUtcOffset(90);
    clock.Advance(500);
    GetSystemTime(&utc);
    EXPECT_EQ(Fields(utc), Fields(Monday(6, 30, 0, 500)));
    clock.SetUtcOffset(-600);
    GetSystemTime(&utc);
    EXPECT_EQ(Fields(utc), Fields(Monday(18, 0, 0, 500)));
    SYSTEMTIME local{};
    GetLocalTime(&local);
    EXPECT_EQ(Fields(local), Fields(Monday(8, 0, 0, 500)));
}
