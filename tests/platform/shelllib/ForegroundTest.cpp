// The program's place among the desktop's other programs: the Back key sends it behind
// them, and bringing one of its windows to the foreground brings its screen forward.

#include "tests/platform/shelllib/ShellFixture.h"

namespace shelltest {
namespace {

using ForegroundTest = ShellFixture;

TEST_F(ForegroundTest, NavigatingBackSendsTheScreenToTheBackground) {
    MakeWindow();
    EXPECT_TRUE(SHNavigateBack());
    EXPECT_EQ(harness.Screen().TakeSentToBackground(), 1u);
    EXPECT_EQ(harness.Screen().TakeBroughtToForeground(), 0u);
}

TEST_F(ForegroundTest, OnlyAWindowThatCanBeActivatedBringsTheScreenForward) {
    HWND window = MakeWindow();
    HWND hidden = MakeWindow();
    ShowWindow(hidden, SW_HIDE);
    HWND gone = MakeWindow();
    DestroyWindow(gone);
    harness.Screen().TakeBroughtToForeground();

    EXPECT_FALSE(SetForegroundWindow(hidden));
    EXPECT_FALSE(SetForegroundWindow(gone));
    EXPECT_EQ(harness.Screen().TakeBroughtToForeground(), 0u);
    EXPECT_TRUE(SetForegroundWindow(window));
    EXPECT_EQ(harness.Screen().TakeBroughtToForeground(), 1u);
    EXPECT_EQ(GetForegroundWindow(), window);
}

} // namespace
} // namespace shelltest
