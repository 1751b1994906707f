// The program as a person sees it in a real window: keys pressed on the X display, the
// window's pixels read back. Static screens must match the simulator's pixel for pixel;
// a running stopwatch must move.

#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/Simulator.h"

#include <fstream>
#include <sstream>

namespace desktoptest {
namespace {

// Parts of the handheld's screen, in its own pixels.
constexpr Area kDigits{0, 20, 176, 72};
// Right and bottom are exclusive: these rows end at 182, where the counter begins.
constexpr Area kSplitsRows{0, 89, 176, 182};
constexpr Area kCounter{0, 182, 176, 200};
// The simulator's tap command and the real pen tap share this point. At scale 3 the real click
// lands at (132 * 3 + 1, 210 * 3 + 1) = (397, 631), the middle of the pixel's block.
constexpr int kRightSoftKeyX = 132;
constexpr int kSoftKeyY = 210;

using ProgramWindowTest = DesktopFixture;

// Every screen pixel is a whole block of the window's, without smoothing.
::testing::AssertionResult ShowsTheScreenScaled(const Picture& window, const Picture& screen,
                                                int scale) {
    // The sizes are checked first because At throws outside the picture; once they agree, x /
    // scale and y / scale stay inside the screen.
    if (window.Width() != screen.Width() * scale || window.Height() != screen.Height() * scale) {
        return ::testing::AssertionFailure() << "the window is " << window.Width() << "x"
                                             << window.Height() << ", not scaled by " << scale;
    }
    for (int y = 0; y < window.Height(); ++y) {
        for (int x = 0; x < window.Width(); ++x) {
            // Integer division finds the block: at scale 3 the window columns 3, 4 and 5 are all
            // compared with screen column 1.
            if (window.At(x, y) != screen.At(x / scale, y / scale)) {
                return ::testing::AssertionFailure()
                       << "window pixel (" << x << ", " << y << ") is not its block's colour";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A file that cannot be opened gives an empty string, so a search in it fails the expectation
// instead of throwing.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Press returns when xdotool has ended, not when the program has drawn, so a wait for the visible
// effect follows each key.
TEST_F(ProgramWindowTest, AStopwatchRunsTakesSplitsStopsAndResets) {
    const Picture expectedStart = SimulatorScreens(folder, {"shot start.png"}).at(0);
    auto program = Start();
    const Picture window = program->WindowPixels();
    const Picture start = window.ScaledDown(kDefaultScale);
    EXPECT_TRUE(SameScreen(start, expectedStart));
    EXPECT_TRUE(ShowsTheScreenScaled(window, start, kDefaultScale));
    EXPECT_EQ(start.Cut(kSplitsRows).CountDark(), 0) << "no splits before the first run";

    program->Press({"1"});
    // The returned lambda keeps its own copy of the earlier picture, since it runs after this call
    // has returned.
    auto digitsMovedFrom = [](const Picture& before) {
        return
            [before](const Picture& screen) { return screen.Cut(kDigits) != before.Cut(kDigits); };
    };
    Seen running = program->WaitForScreen(digitsMovedFrom(start));
    ASSERT_TRUE(running.met) << "1 did not start the stopwatch";
    // Compared with the first moving reading, not with the start: digits that changed once and
    // then froze would still differ from the start.
    EXPECT_TRUE(program->WaitForScreen(digitsMovedFrom(running.screen)).met)
        << "the digits stand still while the stopwatch runs";
    EXPECT_NE(running.screen.Cut(kCounter), start.Cut(kCounter)) << "no energy counted";

    // The first split opens the run's series: two rows; the second adds one more.
    int rowsDark = 0;
    // Each pass must exceed the dark count the pass before left, beginning from the 0 checked
    // above; a fixed threshold would let the second split pass on the first one's rows.
    for (int split = 1; split <= 2; ++split) {
        SCOPED_TRACE(split);
        program->Press({"3"});
        Seen listed = program->WaitForScreen(
            [&](const Picture& screen) { return screen.Cut(kSplitsRows).CountDark() > rowsDark; });
        ASSERT_TRUE(listed.met) << "the split did not appear in the list";
        rowsDark = listed.screen.Cut(kSplitsRows).CountDark();
    }

    program->Press({"2"});
    Picture previous = program->Screen();
    // The time at which it stops is not known beforehand, so each reading is compared with the one
    // before it; two in a row with the same digits count as stopped.
    EXPECT_TRUE(program
                    ->WaitForScreen([&](const Picture& screen) {
                        bool still = screen.Cut(kDigits) == previous.Cut(kDigits);
                        previous = screen;
                        return still;
                    })
                    .met)
        << "2 did not stop the stopwatch";

    program->Press({"2"});
    Seen reset = program->WaitForScreen([&](const Picture& screen) {
        // Only the digits and the counter are compared: the splits stay listed, so the whole
        // screen does not return to its first state.
        return screen.Cut(kDigits) == start.Cut(kDigits) &&
               screen.Cut(kCounter) == start.Cut(kCounter);
    });
    EXPECT_TRUE(reset.met) << "2 did not reset the digits and the counter";
    EXPECT_GE(reset.screen.Cut(kSplitsRows).CountDark(), rowsDark)
        << "the run's splits stay listed after the reset";
}

TEST_F(ProgramWindowTest, MenusOpenAndTabsAppearAndChange) {
    struct Step {
        const char* what;
        // The list does not own its strings' array; brace initialization keeps that array alive as
        // long as steps itself.
        std::initializer_list<const char*> keys; // xdotool's names of the keys
        const char* simulatorKeys;               // the same keys in the simulator's names
        bool tapRightSoftKey = false;
    };
    // The order matters: every step starts from the screen the one before it left, in the
    // simulator as in the window.
    const Step steps[] = {
        {"the Menu popup opens on the left soft key", {"F1"}, "soft1"},
        {"Back closes it", {"Escape"}, "back"},
        {"the Action popup opens on the right soft key", {"F2"}, "soft2"},
        {"Back closes it", {"BackSpace"}, "back"},
        {"a pen tap on the right soft key opens the Action popup", {}, "", true},
        {"Back closes it", {"Escape"}, "back"},
        {"F9 and Ok on the parameters add a second tab", {"F9", "F1"}, "f9 soft1"},
        {"left shows the first tab", {"Left"}, "left"},
        {"right shows the second tab again", {"Right"}, "right"},
    };
    std::vector<std::string> script;
    for (const Step& step : steps) {
        std::string keys = step.tapRightSoftKey ? "tap " + std::to_string(kRightSoftKeyX) + " " +
                                                      std::to_string(kSoftKeyY)
                                                : std::string("key ") + step.simulatorKeys;
        script.push_back(keys);
        // The command is already in the script here, so the names run step1, step3, step5. They
        // only have to differ: the pictures come back in script order, which makes expected[i] the
        // screen after steps[i].
        script.push_back("shot step" + std::to_string(script.size()) + ".png");
    }
    const std::vector<Picture> expected = SimulatorScreens(folder, script);

    auto program = Start();
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(steps[i].what);
        if (steps[i].tapRightSoftKey) {
            program->Tap(kRightSoftKeyX, kSoftKeyY);
        } else {
            program->Press(steps[i].keys);
        }
        Seen seen =
            program->WaitForScreen([&](const Picture& screen) { return screen == expected[i]; });
        // A wait that timed out is caught here, by comparing its last reading once more. The test
        // ends at the first mismatch because later steps build on this screen.
        ASSERT_TRUE(SameScreen(seen.screen, expected[i]));
    }
}

TEST_F(ProgramWindowTest, ClosingTheWindowQuitsAtOnceAndKeepsTheSettings) {
    auto program = Start();
    const Picture start = program->Screen();
    program->Press({"F8"});
    // Waiting for the counter to change makes sure the key was handled before the window is asked
    // to close.
    ASSERT_TRUE(program
                    ->WaitForScreen([&](const Picture& screen) {
                        return screen.Cut(kCounter) != start.Cut(kCounter);
                    })
                    .met)
        << "F8 did not change the energy unit";

    XClient(display->Name()).RequestClose(program->Window());
    // WaitForExit gives no value for a program that still runs, so both a hang and a nonzero exit
    // code fail the comparison.
    EXPECT_EQ(program->Process().WaitForExit(kAnswerLimit), std::optional<int>(0))
        << program->Output();
    // Read only after the program has ended, from the file PACELOT_REGISTRY names; the entry's
    // presence is checked, not its value.
    EXPECT_NE(ReadFile(folder + "/registry.reg").find("\"ShowMode\""), std::string::npos)
        << "the energy unit chosen before closing was lost";
}

// The second start finds its fonts through the matches the first kept and takes up the
// session the closed window left: the same first screen, pixel for pixel.
TEST_F(ProgramWindowTest, ASecondStartDrawsTheSameScreenWithTheKeptFontMatches) {
    const Picture expectedStart = SimulatorScreens(folder, {"shot start.png"}).at(0);
    // Lies under the XDG_CACHE_HOME that ProgramEnvironment sets. Both passes use the same folder,
    // so the second start meets the files of the first.
    const std::string kept = folder + "/cache/pacelot/font-matches";
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        auto program = Start();
        const Picture window = program->WindowPixels();
        EXPECT_TRUE(SameScreen(window.ScaledDown(kDefaultScale), expectedStart));
        XClient(display->Name()).RequestClose(program->Window());
        // The first program must be gone before the next pass: a start beside a running one opens
        // no window of its own.
        ASSERT_EQ(program->Process().WaitForExit(kAnswerLimit), std::optional<int>(0))
            << program->Output();
        EXPECT_NE(ReadFile(kept).find("face\tNina\t"), std::string::npos);
    }
}

TEST_F(ProgramWindowTest, ClosingTheWindowDuringADialogQuitsToo) {
    auto program = Start();
    const Picture start = program->Screen();
    program->Press({"F9"});
    // The close request must meet the open dialog, so the test first waits for the screen to
    // change.
    ASSERT_TRUE(program->WaitForScreen([&](const Picture& screen) { return screen != start; }).met)
        << "F9 did not open the parameters dialog";
    XClient(display->Name()).RequestClose(program->Window());
    EXPECT_EQ(program->Process().WaitForExit(kAnswerLimit), std::optional<int>(0))
        << program->Output();
}

// A count-down of one second, started: its alarm box covers the page with its tones, which a
// machine without a sound device skips without a word on standard error.
TEST_F(ProgramWindowTest, ACountDownsAlarmComesUpAndIsAnswered) {
    auto program = Start();
    program->Press({"F1", "2", "1", "Return", "1"});
    // The digits stand on a dark panel; the box is white but for a few lines of text.
    auto digitsShown = [](const Picture& screen) {
        // The panel has 176 * 52 = 9152 pixels, so more than 2288 dark ones count as digits on
        // show, and the white box with its text stays below that.
        constexpr int kPanel = (kDigits.right - kDigits.left) * (kDigits.bottom - kDigits.top);
        return screen.Cut(kDigits).CountDark() > kPanel / 4;
    };
    ASSERT_TRUE(program->WaitForScreen([&](const Picture& s) { return !digitsShown(s); }).met)
        << "no alarm box over the page";
    program->Press({"Return"});
    EXPECT_TRUE(program->WaitForScreen(digitsShown).met) << "the box did not go";
    XClient(display->Name()).RequestClose(program->Window());
    EXPECT_EQ(program->Process().WaitForExit(kAnswerLimit), std::optional<int>(0));
    // Checked after the exit, so that messages written while closing count too.
    EXPECT_EQ(program->Output(), "");
}

} // namespace
} // namespace desktoptest
