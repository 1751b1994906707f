// The real program in a window on a virtual X display, driven as a person would drive it:
// keys through xdotool, the mouse as the pen, and the window's pixels read back with xwd.
#pragma once

#include "tests/desktop/Picture.h"
#include "tests/desktop/VirtualDisplay.h"
#include "tests/desktop/XClient.h"
#include "tests/support/process/ChildProcess.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace desktoptest {

using testsupport::ChildProcess, testsupport::Finished, testsupport::FindOnPath,
    testsupport::Launch, testsupport::Milliseconds, testsupport::RunToEnd;

// The handheld's screen and the window's default scale.
constexpr int kScreenWidth = 176;
constexpr int kScreenHeight = 220;
constexpr int kDefaultScale = 3;

// How long the program may take to show its window, to answer, and to end: far more than
// it needs, so that a slow machine passes and a broken program fails with a clear message.
constexpr Milliseconds kStartLimit{15000};
constexpr Milliseconds kAnswerLimit{15000};

// The program's environment in a test: the display, its own runtime folder (so that no
// other instance is met) and settings file, English; leaks of the system libraries that SDL
// loads are not ours to report.
std::map<std::string, std::string> ProgramEnvironment(const VirtualDisplay& display,
                                                      const std::string& folder);

// What a wait for a picture saw: whether it met the condition, and the last one read.
struct Seen {
    bool met;
    Picture screen;
};

// Reads a picture until `met` holds or the limit passes.
Seen WaitForPicture(const std::function<Picture()>& read,
                    const std::function<bool(const Picture&)>& met, Milliseconds limit);

// The whole display, as a person in front of it sees it.
Picture DisplayPixels(const std::string& display);

class ProgramWindow {
public:
    // Starts the program and waits until its window shows; throws std::runtime_error, with
    // the program's output, when it does not.
    ProgramWindow(const VirtualDisplay& display, const Launch& launch);

    WindowId Window() const { return window_; }
    ChildProcess& Process() { return *process_; }
    std::string Output() const;

    // Presses and releases each key in turn (xdotool key names: "F1", "1", "Escape").
    void Press(std::initializer_list<const char*> keys);
    // A pen tap at a pixel of the handheld's screen.
    void Tap(int x, int y);

    // The window's pixels as they are on the display, and scaled back to the screen's.
    Picture WindowPixels();
    Picture Screen() { return WindowPixels().ScaledDown(kDefaultScale); }

    // Reads the screen until `met` holds or the limit passes (see WaitForPicture).
    Seen WaitForScreen(const std::function<bool(const Picture&)>& met,
                       Milliseconds limit = kAnswerLimit);

private:
    std::string display_;
    std::string outputFile_;
    std::unique_ptr<ChildProcess> process_;
    WindowId window_ = 0;
};

// Runs xdotool or xwd on the display; throws std::runtime_error when it fails.
std::string RunTool(const std::string& display, std::vector<std::string> argv);

} // namespace desktoptest
