// The order in which queued work reaches windows: sent at once, then posted messages and
// input, then WM_QUIT, timers, and WM_PAINT last, once for many invalidations.

#include "TestWindow.h"

#include <gtest/gtest.h>

namespace platform::window::testing {
namespace {

// Each test queues work for a window in a deliberately mixed order, then either pumps the harness
// and reads the window's log, or retrieves messages by hand and inspects the MSG. Time is virtual,
// so a timer falls due only when a test moves the clock. The fixture starts each test with an idle
// window and an empty log, so what is recorded comes from the test itself.
constexpr UINT kFirst = WM_USER + 1;
constexpr UINT kSecond = WM_USER + 2;

class MessageOrder : public ::testing::Test {
protected:
    TestWindows windows;
    HWND top = windows.TopLevel();

    // Pumping comes first, so that the messages of creating top and its first paint are already in
    // the log when it is cleared.
    void SetUp() override {
        windows.Harness().PumpUntilIdle();
        windows.ClearLog();
    }
};

TEST_F(MessageOrder, SentMessagesArriveBeforeQueuedOnesAndPostedKeepTheirOrder) {
    PostMessageW(top, kFirst, 1, 0);
    PostMessageW(top, kSecond, 2, 0);
    // SendMessageW calls the window procedure directly, so 3 is logged while 1 and 2 still wait
    // for the pump.
    SendMessageW(top, kSecond, 3, 0);
    windows.Harness().PumpUntilIdle();

    auto log = windows.Log({kFirst, kSecond});
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].wParam, 3u);
    EXPECT_EQ(log[1].wParam, 1u);
    EXPECT_EQ(log[2].wParam, 2u);
}

TEST_F(MessageOrder, TimerWaitsForPostedMessagesAndPaintComesLastOnce) {
    SetTimer(top, 7, 100, nullptr);
    // Moving the clock alone delivers nothing, so the timer, the posted message and the paint are
    // all pending together when the pump starts.
    windows.Harness().Clock().Advance(100);
    InvalidateRect(top, nullptr, TRUE);
    PostMessageW(top, kFirst, 0, 0);
    InvalidateRect(top, nullptr, FALSE);
    RECT part{1, 1, 5, 5};
    InvalidateRect(top, &part, FALSE);
    windows.Harness().PumpUntilIdle();

    EXPECT_EQ(windows.Messages(top, {kFirst, WM_TIMER, WM_PAINT}),
              (std::vector<UINT>{kFirst, WM_TIMER, WM_PAINT}));
}

TEST_F(MessageOrder, InvalidationByATimerHandlerIsPaintedBeforeTheNextTimerFires) {
    SetTimer(top, 1, 40, nullptr);
    windows.On(top, WM_TIMER, [&] {
        RECT digits{0, 0, 20, 10};
        InvalidateRect(top, &digits, FALSE);
        return 0;
    });
    // A period of 40 in 120 ms gives firings at 40, 80 and 120, each followed by its own paint.
    windows.Harness().Advance(120);

    EXPECT_EQ(windows.Messages(top, {WM_TIMER, WM_PAINT}),
              (std::vector<UINT>{WM_TIMER, WM_PAINT, WM_TIMER, WM_PAINT, WM_TIMER, WM_PAINT}));
}

TEST_F(MessageOrder, QuitComesAfterPostedMessagesAndEndsGetMessage) {
    // The quit request is made first, yet waits until the posted message is taken; its exit code 3
    // arrives in wParam.
    PostQuitMessage(3);
    PostMessageW(top, kFirst, 0, 0);
    MSG msg;
    ASSERT_TRUE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, kFirst);
    EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageOrder, PeekWithoutRemovingLeavesTheMessageAndTheTimerInPlace) {
    PostMessageW(top, kFirst, 0, 0);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, kFirst);

    SetTimer(top, 1, 50, nullptr);
    windows.Harness().Clock().Advance(50);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    // Removing the WM_TIMER uses up this period; the clock stands still, so the next peek finds
    // nothing.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_TIMER));
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(MessageOrder, FilterPicksMessagesInRangeAndOfTheWindow) {
    HWND other = windows.TopLevel();
    PostMessageW(other, kFirst, 0, 0);
    PostMessageW(top, kSecond, 0, 0);
    PostMessageW(top, kFirst, 0, 0);
    MSG msg;
    // The filter passes over two older messages: the one for other has the wrong window, and
    // kSecond is out of range. Both stay queued, so the unfiltered peek then returns the oldest,
    // the one for other.
    ASSERT_TRUE(PeekMessageW(&msg, top, kFirst, kFirst, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, top);
    EXPECT_EQ(msg.message, kFirst);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, other);
}

TEST_F(MessageOrder, BadHandlesAreRefused) {
    HWND bogus = reinterpret_cast<HWND>(0x1234);
    SetLastError(0);
    EXPECT_FALSE(PostMessageW(bogus, kFirst, 0, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(SendMessageW(bogus, kFirst, 0, 0), 0);
    EXPECT_EQ(SetTimer(bogus, 1, 10, nullptr), 0u);
    EXPECT_EQ(DispatchMessageW(nullptr), 0);
    // An error is -1, which a loop testing only for nonzero would take for a message; 0 is kept
    // for WM_QUIT.
    EXPECT_EQ(GetMessageW(nullptr, nullptr, 0, 0), -1);
    MSG msg;
    EXPECT_EQ(GetMessageW(&msg, bogus, 0, 0), -1);
}

TEST_F(MessageOrder, GetMessageWithNothingToWaitForEndsTheLoopInsteadOfHanging) {
    // The timer is not due for another 1000 ms of virtual time, so GetMessageW reports WM_QUIT
    // although nobody called PostQuitMessage.
    SetTimer(top, 1, 1000, nullptr);
    windows.Harness().PumpUntilIdle();
    MSG msg;
    EXPECT_FALSE(GetMessageW(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
}

} // namespace
} // namespace platform::window::testing
