// The headless screen's waiting: a wake-up from another thread ends it at once.

#include "platform/display/HeadlessScreen.h"

#include "platform/clock/Clock.h"

#include <gtest/gtest.h>

#include <future>

namespace platform::display {
namespace {

// On the system clock, a minute away: only the wake-up can end the wait in time.
constexpr ULONGLONG kFarAway = 60000;

TEST(HeadlessScreenTest, AWakeUpFromAnotherThreadEndsTheWait) {
    HeadlessScreen screen;
    ULONGLONG deadline = GetTickCount64() + kFarAway;
    auto waker = std::async(std::launch::async, [&screen] { screen.Wake(); });
    EXPECT_EQ(screen.Wait(deadline), WaitResult::Woken);
    waker.get();
    EXPECT_LT(GetTickCount64(), deadline);
}

// Nothing can arrive without a deadline, unless a wake-up came first.
TEST(HeadlessScreenTest, WithoutADeadlineOnlyAPendingWakeUpKeepsItFromBeingStuck) {
    HeadlessScreen screen;
    EXPECT_EQ(screen.Wait(std::nullopt), WaitResult::Stuck);
    screen.Wake();
    EXPECT_EQ(screen.Wait(std::nullopt), WaitResult::Woken);
    EXPECT_EQ(screen.Wait(std::nullopt), WaitResult::Stuck);
}

} // namespace
} // namespace platform::display
