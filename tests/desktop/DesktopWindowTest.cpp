// The window as a desktop user meets it: typing names of any language, Escape as cancel,
// resizing, the scale setting, and starting without a display.

#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/Simulator.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace desktoptest {
namespace {

using DesktopWindowTest = DesktopFixture;

// Red, green and blue from the high byte to the low one, with the top byte zero, because the test
// compares whole pixel values.
constexpr std::uint32_t kMarginColour = 0x00101E26; // the dark panel behind the digits

// A file that cannot be opened reads as empty text, so the checks on its lines fail instead of
// this function.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A newline at the end adds no empty last line: "a\nb\n" gives a and b. An empty line in the
// middle is kept, and text without a final newline still gives its last line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end == std::string::npos ? text.size() : end + 1;
    }
    return lines;
}

// xdotool types through the keyboard layout, so the text arrives as SDL's text input.
TEST_F(DesktopWindowTest, TypedAccentsReachTheTabAndEscapeCancelsTheDialog) {
    const char* french = "Hélène-Françoise d'Aubigné";
    const char* german = "Jürgen Groß-Weiß";
    // The simulator plays the same steps, and its three shots are the expected screens in order:
    // the French name accepted, the German name typed but not accepted, and the screen after
    // Escape.
    const std::vector<Picture> expected = SimulatorScreens(
        folder, {"key f9", std::string("type ") + french, "key soft1", "shot named.png", "key f9",
                 std::string("type ") + german, "shot typed.png", "key escape", "shot back.png"});
    auto program = Start();
    XClient keyboard(display->Name());
    // Needed before xdotool types, as the display's keyboard need not have keys for letters such
    // as é or ß.
    keyboard.MapKeysFor(std::string(french) + german);
    // Makes a wait for one screen. The program draws some time after a key press, so a single look
    // could catch the screen before it.
    auto shows = [&](const Picture& screen) {
        return [&program, screen] {
            return program->WaitForScreen([&](const Picture& seen) { return seen == screen; });
        };
    };
    program->Press({"F9"});
    RunTool(display->Name(), {"xdotool", "type", "--delay", "20", french});
    // The window's key for the simulator's soft1, which accepts the name.
    program->Press({"F1"});
    EXPECT_TRUE(SameScreen(shows(expected[0])().screen, expected[0])) << "the French name";
    program->Press({"F9"});
    RunTool(display->Name(), {"xdotool", "type", "--delay", "20", german});
    EXPECT_TRUE(SameScreen(shows(expected[1])().screen, expected[1])) << "the German name";
    program->Press({"Escape"});
    EXPECT_TRUE(SameScreen(shows(expected[2])().screen, expected[2])) << "Escape in the name";
    // The first Escape closed the dialog, so this one reaches the main screen, where it must not
    // quit.
    program->Press({"Escape"});
    EXPECT_TRUE(program->Process().Running()) << "Escape on the main screen ended the program";
}

TEST_F(DesktopWindowTest, AResizedWindowCentresTheScreenAndTheMouseFollowsIt) {
    const std::vector<Picture> expected =
        SimulatorScreens(folder, {"shot start.png", "tap 132 210", "shot action.png"});
    auto program = Start();
    RunTool(display->Name(),
            {"xdotool", "windowsize", std::to_string(program->Window()), "640", "730"});
    // Still wholly on the 800 x 800 display; at scale 3 the screen (528 x 660) lies in the
    // middle of the window.
    Seen resized = WaitForPicture(
        [&] { return program->WindowPixels(); },
        [&](const Picture& window) { return window.Width() == 640 && window.Height() == 730; },
        kAnswerLimit);
    ASSERT_TRUE(resized.met) << "the window kept its size";
    // With the window at 640 x 730 this gives left 56 and top 35, so the screen covers 56 to 583
    // across and 35 to 694 down.
    const int left = (resized.screen.Width() - 528) / 2;
    const int top = (resized.screen.Height() - 660) / 2;
    const Area screenArea{left, top, left + 528, top + 660};
    // Cuts the screen out of the window and brings it back to the simulator's size, since pictures
    // of different sizes are never equal.
    auto screenIn = [&](const Picture& window) {
        return window.Cut(screenArea).ScaledDown(kDefaultScale);
    };
    // The window can have its new size before the program has drawn into it, hence a second wait,
    // this time for the content.
    Seen drawn =
        WaitForPicture([&] { return screenIn(program->WindowPixels()); },
                       [&](const Picture& screen) { return screen == expected[0]; }, kAnswerLimit);
    ASSERT_TRUE(SameScreen(drawn.screen, expected[0])) << "not centred at scale 3";
    const Picture window = program->WindowPixels();
    const int right = window.Width() - 1;
    const int bottom = window.Height() - 1;
    // Two opposite corners and one pixel just outside each edge of the screen: 55 and 584 across,
    // 34 and 695 down. A screen drawn one pixel off would cover one of them.
    for (auto [x, y] : {std::pair{0, 0},
                        {left - 1, 400},
                        {left + 528, 400},
                        {right, bottom},
                        {300, top - 1},
                        {300, top + 660}}) {
        EXPECT_EQ(window.At(x, y), kMarginColour) << x << ", " << y;
    }

    // The simulator's tap at 132, 210 in window pixels. Each screen pixel is a 3 x 3 block and the
    // added 1 aims at its middle: 56 + 396 + 1 = 453 across and 35 + 630 + 1 = 666 down.
    RunTool(display->Name(),
            {"xdotool", "mousemove", "--window", std::to_string(program->Window()),
             std::to_string(left + 132 * 3 + 1), std::to_string(top + 210 * 3 + 1), "click", "1"});
    Seen tapped =
        WaitForPicture([&] { return screenIn(program->WindowPixels()); },
                       [&](const Picture& screen) { return screen == expected[1]; }, kAnswerLimit);
    EXPECT_TRUE(SameScreen(tapped.screen, expected[1])) << "the tap missed the soft key";
}

// The window manager carries full screen out; there is none on this display, but the
// program's requests to it can be seen.
TEST_F(DesktopWindowTest, F11AsksTheWindowManagerForFullScreenAndBack) {
    auto program = Start();
    XClient watcher(display->Name());
    // Watching has to begin before the first key press, or that request would be missed.
    watcher.WatchFullScreenRequests();
    // Presses once, then looks every 20 ms until count requests have come or the time is up. The
    // list covers everything since watching began, so the second press is expected to give both
    // requests. After a timeout the shorter list is returned and the comparison fails.
    auto requestsAfterPress = [&](std::size_t count) {
        program->Press({"F11"});
        auto deadline = std::chrono::steady_clock::now() + kAnswerLimit;
        std::vector<bool> requests;
        while ((requests = watcher.FullScreenRequestsSinceWatching()).size() < count &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return requests;
    };
    EXPECT_EQ(requestsAfterPress(1), std::vector<bool>{true});
    EXPECT_EQ(requestsAfterPress(2), (std::vector<bool>{true, false}));
}

// A bad value is said in one line and the scale chosen from the desktop (800 x 800 here:
// 3); a scale whose window would not fit the desktop is brought down to one that does.
TEST_F(DesktopWindowTest, TheScaleSettingIsCheckedAndTheWindowFitsTheDesktop) {
    // 12 is outside the allowed range. 8 is allowed, but a window 176 * 8 = 1408 wide does not
    // fit. Both end at 3, as 4 would need 220 * 4 = 880 pixels of height.
    for (const char* value : {"12", "8"}) {
        SCOPED_TRACE(value);
        Launch launch = ProgramLaunch();
        launch.environment["PACELOT_SCALE"] = value;
        // Both rounds use the same log file, and the lines counted below must come from this run
        // alone.
        std::filesystem::remove(launch.outputFile);
        auto program = Start(launch);
        Area placement = XClient(display->Name()).Placement(program->Window());
        EXPECT_EQ(placement.right - placement.left, 176 * 3);
        EXPECT_EQ(placement.bottom - placement.top, 220 * 3);
        EXPECT_GE(placement.left, 0);
        EXPECT_GE(placement.top, 0);
        EXPECT_LE(placement.bottom, 800);
        XClient(display->Name()).RequestClose(program->Window());
        // The output is read only after the program has ended, when nothing more can be added to
        // it.
        ASSERT_EQ(program->Process().WaitForExit(kAnswerLimit), std::optional<int>(0));
        std::vector<std::string> said = Lines(program->Output());
        if (std::string(value) == "12") {
            ASSERT_EQ(said.size(), 1u) << program->Output();
            EXPECT_NE(said[0].find("from 1 to 8"), std::string::npos) << said[0];
        } else {
            // Bringing an allowed scale down to fit is done without a message.
            EXPECT_TRUE(said.empty()) << program->Output();
        }
    }
}

TEST_F(DesktopWindowTest, WithoutADisplayItSaysSoInOneLineAndEndsWithTwo) {
    struct Case {
        const char* what;
        std::map<std::string, std::string> environment;
    };
    const Case cases[] = {
        {"no display named", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}},
        {"a display that cannot be opened", {{"DISPLAY", ":999"}}},
        {"nor a runtime folder", {{"DISPLAY", ":999"}, {"XDG_RUNTIME_DIR", ""}}},
        {"only SDL's fall-back driver", {{"SDL_VIDEODRIVER", "dummy"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Launch launch = ProgramLaunch();
        // Laid over the working environment of an ordinary launch, so each case differs from a
        // good start only in the variables it names.
        for (const auto& [name, value] : c.environment) {
            launch.environment[name] = value;
        }
        std::filesystem::remove(launch.outputFile);
        // Run as a plain process and not through Start, because no window is expected to appear.
        ChildProcess program(launch);
        // Ending with 2 tells this apart from a normal close, which gives 0.
        EXPECT_EQ(program.WaitForExit(kStartLimit), std::optional<int>(2));
        std::vector<std::string> said = Lines(ReadText(launch.outputFile));
        // Has to stop the test when it fails, since the checks below read the first line.
        ASSERT_EQ(said.size(), 1u) << ReadText(launch.outputFile);
        EXPECT_NE(said[0].find("needs a display"), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("pacelot-sim"), std::string::npos) << said[0];
    }
}

} // namespace
} // namespace desktoptest
