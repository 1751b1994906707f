// Starting the program while it runs, as two real processes on one display: the second
// opens no window, brings the first one forward and ends with 0.

#include "tests/desktop/DesktopFixture.h"

namespace desktoptest {
namespace {

using SecondStartTest = DesktopFixture;

constexpr std::uint32_t kCoverColour = 0x00C02080;

TEST_F(SecondStartTest, BringsTheRunningWindowForwardAndEndsWithZero) {
    auto first = Start();
    const Picture shown = first->Screen();
    XClient desktop(display->Name());
    const Area placement = desktop.Placement(first->Window());
    desktop.Cover(placement, kCoverColour);
    auto onDisplay = [&] {
        return DisplayPixels(display->Name()).Cut(placement).ScaledDown(kDefaultScale);
    };
    ASSERT_EQ(onDisplay().At(0, 0), kCoverColour) << "the cover does not hide the window";

    desktop.WatchNewWindows();
    ChildProcess second(ProgramLaunch());
    EXPECT_EQ(second.WaitForExit(kStartLimit), std::optional<int>(0)) << first->Output();
    EXPECT_EQ(desktop.NewWindowsSinceWatching(), 0) << "the second start opened a window";

    Seen seen = WaitForPicture(
        onDisplay, [&](const Picture& picture) { return picture == shown; }, kAnswerLimit);
    EXPECT_TRUE(SameScreen(seen.screen, shown)) << "the running window did not come forward";
    EXPECT_TRUE(first->Process().Running()) << "the running instance ended";
}

} // namespace
} // namespace desktoptest
