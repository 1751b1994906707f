// Window timers in virtual time.

#include "TestWindow.h"

#include <gtest/gtest.h>

namespace platform::window::testing {
namespace {

// Sets timers, moves virtual time and checks which of them fired, at which tick and for which
// window. SetUp adds a reaction that notes each WM_TIMER and returns false, so the message travels
// on. A handler added later through On is asked first and keeps WM_TIMER from reaching fired,
// which is why those tests look at the log or the retrieved messages instead. Expected ticks are
// absolute and count on the clock starting at 0.
class Timers : public ::testing::Test {
protected:
    TestWindows windows;
    HWND top = windows.TopLevel();
    std::vector<std::pair<UINT_PTR, ULONGLONG>> fired; // timer id, tick

    void SetUp() override {
        windows.Harness().PumpUntilIdle();
        windows.React([this](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT&) {
            if (message == WM_TIMER) {
                fired.emplace_back(wParam, GetTickCount64());
            }
            return false;
        });
    }
    void Advance(ULONGLONG ms) { windows.Harness().Advance(ms); }
};

TEST_F(Timers, FireAtTheirDueTimesInOrderDuringOneLongAdvance) {
    SetTimer(top, 1, 300, nullptr);
    SetTimer(top, 2, 200, nullptr);
    // Timer 2 is due at 200, 400 and 600, timer 1 at 300 and 600; the next, at 800, lies beyond
    // 650. Each firing sees its own due tick, not the end of the advance.
    Advance(650);
    EXPECT_EQ(fired, (std::vector<std::pair<UINT_PTR, ULONGLONG>>{
                         {2, 200}, {1, 300}, {2, 400}, {1, 600}, {2, 600}}));
}

TEST_F(Timers, NothingFiresBeforeTheFirstPeriodEnds) {
    SetTimer(top, 1, 40, nullptr);
    Advance(39);
    EXPECT_TRUE(fired.empty());
    Advance(1);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(Timers, SettingARunningTimerRestartsItWithTheNewPeriod) {
    SetTimer(top, 1, 100, nullptr);
    Advance(80);
    // Set again at tick 80, the timer forgets its firing at 100 and is next due at 80 + 50 = 130,
    // then at 180, exactly where the advance ends.
    EXPECT_EQ(SetTimer(top, 1, 50, nullptr), 1u);
    Advance(100);
    EXPECT_EQ(fired, (std::vector<std::pair<UINT_PTR, ULONGLONG>>{{1, 130}, {1, 180}}));
}

TEST_F(Timers, KillTimerInsideItsHandlerStopsIt) {
    SetTimer(top, 5, 100, nullptr);
    windows.On(top, WM_TIMER, [&] {
        EXPECT_TRUE(KillTimer(top, 5));
        return 0;
    });
    // Long enough for ten firings, so a single logged WM_TIMER shows that the kill took effect.
    Advance(1000);
    EXPECT_EQ(windows.Messages(top, {WM_TIMER}).size(), 1u);
    EXPECT_FALSE(KillTimer(top, 5));
}

TEST_F(Timers, TimersOfTwoWindowsWithOneIdentifierAreApart) {
    HWND other = windows.TopLevel();
    SetTimer(top, 1, 100, nullptr);
    SetTimer(other, 1, 100, nullptr);
    KillTimer(other, 1);
    Advance(100);
    EXPECT_EQ(windows.Messages(top, {WM_TIMER}).size(), 1u);
    EXPECT_TRUE(windows.Messages(other, {WM_TIMER}).empty());
}

TEST_F(Timers, DestroyingTheWindowEndsItsTimers) {
    SetTimer(top, 1, 100, nullptr);
    DestroyWindow(top);
    Advance(500);
    EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, AWindowDestroyedInItsOwnTimerHandlerGetsNothingMore) {
    HWND child = windows.Child(top, 1, RECT{0, 0, 10, 10});
    SetTimer(child, 1, 100, nullptr);
    // Both timers are due at 100. Whichever handler runs first destroys the window, and the other
    // timer, the paint and the posted message are dropped with it.
    SetTimer(child, 2, 100, nullptr);
    windows.On(child, WM_TIMER, [&] {
        InvalidateRect(child, nullptr, TRUE);
        PostMessageW(child, WM_USER, 0, 0);
        DestroyWindow(child);
        return 0;
    });
    windows.Harness().PumpUntilIdle();
    windows.ClearLog();
    Advance(300);
    EXPECT_EQ(windows.Messages(child, {WM_TIMER, WM_PAINT, WM_USER, WM_DESTROY}),
              (std::vector<UINT>{WM_TIMER, WM_DESTROY}));
}

TEST_F(Timers, ATimerProcedureIsCalledInsteadOfTheWindow) {
    // Static because a lambda passed as a timer procedure cannot capture; cleared because it would
    // keep its entries if the test ran again in the same process.
    static std::vector<DWORD> calls;
    calls.clear();
    // Without a window the requested identifier 0 is not used; the returned one is needed to kill
    // the timer.
    UINT_PTR id = SetTimer(nullptr, 0, 250, [](HWND, UINT message, UINT_PTR, DWORD time) {
        EXPECT_EQ(message, static_cast<UINT>(WM_TIMER));
        calls.push_back(time);
    });
    EXPECT_NE(id, 0u);
    Advance(500);
    EXPECT_EQ(calls, (std::vector<DWORD>{250, 500}));
    EXPECT_TRUE(KillTimer(nullptr, id));
    EXPECT_TRUE(fired.empty());
}

TEST_F(Timers, AHandlerSlowerThanItsPeriodDoesNotStarvePainting) {
    SetTimer(top, 1, 40, nullptr);
    windows.On(top, WM_TIMER, [&] {
        InvalidateRect(top, nullptr, FALSE);
        // The handler takes longer than the period, so the timer is due again at once.
        windows.Harness().Clock().Advance(100);
        return 0;
    });
    // Moves the clock without pumping, so the loop below can retrieve each message by hand and
    // note its order.
    windows.Harness().Clock().Advance(40);
    MSG msg;
    std::vector<UINT> order;
    // The limit of four is what ends the loop, since each handled timer leaves both a paint and
    // another due timer behind.
    for (int i = 0; i < 4 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        order.push_back(msg.message);
        DispatchMessageW(&msg);
    }
    EXPECT_EQ(order, (std::vector<UINT>{WM_TIMER, WM_PAINT, WM_TIMER, WM_PAINT}));
}

} // namespace
} // namespace platform::window::testing
