/*
 * Checks how Timer measures time in each of its modes, mostly against a virtual clock whose ticks
 * and wall time can be moved apart. Restart gives the base reading and Read a later one; elapsed
 * time is the difference, so most tests compare differences. TickCounter follows the ticks and
 * LocalClock the time of day. Combined follows the ticks but adds a correction once the wall clock
 * has run too far ahead of them.
 */
#include "timing/Timer.h"

#include "platform/clock/Clock.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

namespace {

using platform::clock::ScopedVirtualClock;

constexpr ULONGLONG twoToThe32 = 0x1'0000'0000ULL;

// Only the time part varies between callers; the date is fixed so that the structure names a
// complete calendar moment.
SYSTEMTIME TimeOfDay(WORD hour, WORD minute, WORD second, WORD milliseconds = 0) {
    SYSTEMTIME time{};
    time.wYear = 2026;
    time.wMonth = 1;
    time.wDay = 5;
    time.wHour = hour;
    time.wMinute = minute;
    time.wSecond = second;
    time.wMilliseconds = milliseconds;
    return time;
}

// Checks the exception's type, then the names it carries, then the full message. The signature
// spells the parameter with an underscore and the argument name does not, and the message contains
// both.
testing::AssertionResult IsBadMode(IException* exception) {
    auto argument = TryQuery<IArgumentException>(exception);
    if (argument.IsEmpty()) {
        return testing::AssertionFailure() << "no ArgumentException";
    }
    if (argument->GetMethodName() != u"Timer::Timer(TimerMode _timerMode)" ||
        argument->GetArgumentName() != u"timerMode") {
        return testing::AssertionFailure() << "wrong names";
    }
    return testsupport::HasMessage(
        exception, u"Bad argument value (timerMode in Timer::Timer(TimerMode _timerMode)).");
}

TEST(Timer, ModesOutsideOneToFourCannotBeBuilt) {
    // 0 and 5 lie just outside the accepted range of 1 to 4.
    for (LONG mode : {0, 5, -1}) {
        EXPECT_TRUE(IsBadMode(testsupport::CatchException([&] {
            Timer timer(static_cast<TimerMode>(mode));
        }))) << "mode "
             << mode;
    }
}

TEST(Timer, ModeFourIsBuiltButCannotBeRead) {
    Timer timer(TimerMode::Undefined);
    // Mode 4 passes the constructor and fails only on use, yet the exception still names the
    // constructor and its argument.
    EXPECT_TRUE(IsBadMode(testsupport::CatchException([&] { timer.Read(); })));
    EXPECT_TRUE(IsBadMode(testsupport::CatchException([&] { timer.Restart(); })));
}

TEST(Timer, TickCounterFollowsTheVirtualTicks) {
    ScopedVirtualClock clock;
    Timer timer(TimerMode::TickCounter);
    Time origin = timer.Restart();
    clock.Clock().Advance(1'234);
    EXPECT_EQ((timer.Read() - origin).GetTotalMilliseconds(), 1'234);
}

// The 32-bit counter wraps after 49.7 days of uptime; readings must keep growing across it.
TEST(Timer, TickCounterDoesNotWrapAfterFortyNineDays) {
    ScopedVirtualClock clock;
    // From 500 ms before the wrap, 1,500 ms lead to 2^32 + 1,000. The 32-bit counter then shows
    // 1,000, and a difference based on it would be far off.
    clock.Clock().SetTicks(twoToThe32 - 500);
    Timer timer(TimerMode::TickCounter);
    Time before = timer.Restart();
    clock.Clock().Advance(1'500);
    ASSERT_LT(GetTickCount(), 1'500u) << "the 32-bit counter itself has wrapped";
    EXPECT_EQ((timer.Read() - before).GetTotalMilliseconds(), 1'500);
}

TEST(Timer, LocalClockFallsBackAtMidnight) {
    ScopedVirtualClock clock;
    clock.Clock().SetLocalTime(TimeOfDay(23, 59, 59, 500));
    Timer timer(TimerMode::LocalClock);
    Time before = timer.Restart();
    EXPECT_EQ(before, Time(23, 59, 59, 500));
    clock.Clock().Advance(1'000);
    EXPECT_EQ(timer.Read(), Time(0, 0, 0, 500));
    // This mode can give negative elapsed times: 500 - 86,399,500 is -86,399,000 ms.
    EXPECT_LT(timer.Read() - before, Time());
}

struct DriftCase {
    const char* label;
    LONGLONG wallClockAhead; // how far the wall clock moves beyond the ticks
    // What the reading gains over the ticks alone.
    LONGLONG expectedGain;
};

class CombinedTimer : public testing::TestWithParam<DriftCase> {};

TEST_P(CombinedTimer, FollowsTheWallClockWhenTheTicksFallBehind) {
    const DriftCase& c = GetParam();
    ScopedVirtualClock clock;
    Timer timer(TimerMode::Combined);
    Time origin = timer.Restart();
    clock.Clock().Advance(5'000);
    SYSTEMTIME now = clock.Clock().LocalTime();
    // The lead is split into seconds and milliseconds with no carry, so a new case must keep both
    // fields in range. A lead of 2,001 adds 2 s and 1 ms; -3,000 takes 3 s off.
    now.wMilliseconds = static_cast<WORD>(now.wMilliseconds + c.wallClockAhead % 1000);
    now.wSecond = static_cast<WORD>(now.wSecond + c.wallClockAhead / 1000);
    clock.Clock().SetLocalTime(now);

    // In the ten-second case the ticks give 5,000 and the wall clock 15,000, so the reading is
    // 15,000, and 16,000 after one more second.
    EXPECT_EQ((timer.Read() - origin).GetTotalMilliseconds(), 5'000 + c.expectedGain);
    clock.Clock().Advance(1'000);
    EXPECT_EQ((timer.Read() - origin).GetTotalMilliseconds(), 6'000 + c.expectedGain)
        << "the correction is kept for later readings";
}

// A lead of exactly 2,000 ms is ignored. At 2,001 the whole lead is added, not just the 1 ms
// beyond the tolerance, and a wall clock that falls behind changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, CombinedTimer,
                         testing::Values(DriftCase{"ten_seconds", 10'000, 10'000},
                                         DriftCase{"exactly_the_tolerance", 2'000, 0},
                                         DriftCase{"just_beyond", 2'001, 2'001},
                                         DriftCase{"behind", -3'000, 0}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Timer, CombinedNeverGoesBackWithTheWallClock) {
    ScopedVirtualClock clock;
    Timer timer(TimerMode::Combined);
    Time origin = timer.Restart();
    clock.Clock().Advance(2'000);
    // The wall clock drops by about an hour while the ticks stand still, and the reading keeps to
    // the ticks.
    clock.Clock().SetLocalTime(TimeOfDay(7, 0, 0));
    EXPECT_EQ((timer.Read() - origin).GetTotalMilliseconds(), 2'000);
}

TEST(Timer, CombinedRestartDiscardsTheCorrection) {
    ScopedVirtualClock clock;
    Timer timer(TimerMode::Combined);
    timer.Restart();
    clock.Clock().SetLocalTime(TimeOfDay(8, 0, 30));
    // This reading takes in the 30 s lead as a correction; its value is not needed.
    timer.Read();
    Time origin = timer.Restart();
    EXPECT_EQ(origin.GetTotalMilliseconds(), 0) << "the tick base, without the old correction";
    clock.Clock().Advance(1'000);
    // The result also shows that Restart took a new wall-clock base, since against the old one the
    // 30 s lead would be found and added again.
    EXPECT_EQ((timer.Read() - origin).GetTotalMilliseconds(), 1'000);
}

} // namespace
