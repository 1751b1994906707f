// Other threads reach the GUI thread only through PostMessageW and handed-over calls, which
// the GUI thread takes in its next message retrieval.

#include "TestWindow.h"

#include "platform/window/OtherThreads.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

namespace platform::window::testing {
namespace {

// Work is queued from a std::async thread and takes effect only when the test's own thread pumps.
// Each test waits on the future first, so everything is queued before it checks that nothing has
// happened yet, then pumps and checks the result. A post that succeeded is still dropped if its
// window is destroyed before the pump.
TEST(OtherThreads, MessagesPostedFromAnotherThreadReachTheWindowsStillAlive) {
    TestWindows windows;
    HWND alive = windows.TopLevel();
    HWND gone = windows.TopLevel();
    windows.Harness().PumpUntilIdle();
    auto posting = std::async(std::launch::async, [alive, gone] {
        return std::vector<BOOL>{PostMessageW(alive, WM_APP, 1, 2),
                                 PostMessageW(gone, WM_APP, 3, 4)};
    });
    std::vector<BOOL> posted = posting.get();
    DestroyWindow(gone);
    EXPECT_EQ(posted, (std::vector<BOOL>{TRUE, TRUE}));
    EXPECT_TRUE(windows.Log({WM_APP}).empty());

    windows.Harness().PumpUntilIdle();
    auto log = windows.Log({WM_APP});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].window, alive);
    EXPECT_EQ(log[0].wParam, 1u);
}

TEST(OtherThreads, HandedOverCallsRunOnTheGuiThreadInOrder) {
    TestWindows windows;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    // Waiting with get() ensures that all three calls are queued before order is read, and that
    // the two threads do not overlap.
    std::async(std::launch::async, [&] {
        for (int i = 0; i < 3; ++i) {
            // The index is captured by value because the call runs after the loop has ended, when
            // a reference to it would dangle.
            CallFromOtherThread([&, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
        }
    }).get();
    EXPECT_TRUE(order.empty());
    windows.Harness().PumpUntilIdle();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(threads, std::vector<std::thread::id>(3, std::this_thread::get_id()));
}

} // namespace
} // namespace platform::window::testing
