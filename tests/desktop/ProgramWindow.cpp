#include "tests/desktop/ProgramWindow.h"

#include "tests/desktop/XwdFile.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace desktoptest {

namespace {

using Clock = std::chrono::steady_clock;

// Between two looks at the display while waiting for the program.
constexpr Milliseconds kPollPeriod{40};
constexpr Milliseconds kToolLimit{10000};

Finished Tool(const std::string& display, std::vector<std::string> argv) {
    Launch launch(std::move(argv));
    launch.environment["DISPLAY"] = display;
    return RunToEnd(launch, kToolLimit);
}

} // namespace

std::map<std::string, std::string> ProgramEnvironment(const VirtualDisplay& display,
                                                      const std::string& folder) {
    return {{"DISPLAY", display.Name()},
            {"XDG_RUNTIME_DIR", folder},
            // The compose table and the font matches are kept here, not in the user's home.
            {"XDG_CACHE_HOME", folder + "/cache"},
            {"PACELOT_REGISTRY", folder + "/registry.reg"},
            {"PACELOT_DATA", folder + "/sessions.db"},
            {"PACELOT_SCALE", ""},
            {"WAYLAND_DISPLAY", ""},
            {"SDL_VIDEODRIVER", ""},
            {"LANG", "en_US.UTF-8"},
            {"LC_ALL", ""},
            {"LC_MESSAGES", ""},
            {"LANGUAGE", ""},
            // The report of the suppressions used would be taken for words of the program.
            {"LSAN_OPTIONS", "suppressions=" PACELOT_LEAK_SUPPRESSIONS ":print_suppressions=0"}};
}

std::string RunTool(const std::string& display, std::vector<std::string> argv) {
    std::string name = argv.at(0);
    Finished finished = Tool(display, std::move(argv));
    if (finished.exitCode != 0) {
        throw std::runtime_error(name + " failed with exit code " +
                                 std::to_string(finished.exitCode));
    }
    return finished.output;
}

ProgramWindow::ProgramWindow(const VirtualDisplay& display, const Launch& launch)
    : display_(display.Name()), outputFile_(launch.outputFile),
      process_(std::make_unique<ChildProcess>(launch)) {
    Clock::time_point deadline = Clock::now() + kStartLimit;
    while (window_ == 0 && Clock::now() < deadline && process_->Running()) {
        Finished found = Tool(display_, {"xdotool", "search", "--pid",
                                         std::to_string(process_->Pid()), "--name", "^Pacelot$"});
        if (found.exitCode == 0 && !found.output.empty()) {
            window_ = std::stoul(found.output);
        } else {
            std::this_thread::sleep_for(kPollPeriod);
        }
    }
    if (window_ == 0) {
        std::optional<int> ended = process_->WaitForExit(Milliseconds(0));
        std::string state = ended ? "it ended with " + std::to_string(*ended) : "it still runs";
        throw std::runtime_error("the program showed no window within " +
                                 std::to_string(kStartLimit.count()) + " ms (" + state +
                                 "); its output:\n" + Output());
    }
    // The window is ready once it shows something and two readings in a row agree: a reading
    // taken during the first paint may catch the screen half drawn. A window mapped but not
    // yet painted reads all dark, which is not something shown: the program may still be
    // opening its session store.
    std::optional<Picture> previous;
    Seen shown = WaitForScreen([&previous](const Picture& screen) {
        int dark = screen.CountDark();
        bool painted = dark > 0 && dark < screen.Width() * screen.Height();
        bool settled = previous && screen == *previous && painted;
        previous = screen;
        return settled;
    });
    if (!shown.met) {
        throw std::runtime_error("the window stayed empty; the program's output:\n" + Output());
    }
    // Keys go to the window with the input focus; there is no window manager to give it.
    RunTool(display_, {"xdotool", "windowfocus", std::to_string(window_)});
}

std::string ProgramWindow::Output() const {
    std::ifstream in(outputFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ProgramWindow::Press(std::initializer_list<const char*> keys) {
    std::vector<std::string> argv{"xdotool", "key", "--delay", "30"};
    argv.insert(argv.end(), keys.begin(), keys.end());
    RunTool(display_, argv);
}

void ProgramWindow::Tap(int x, int y) {
    RunTool(display_, {"xdotool", "mousemove", "--window", std::to_string(window_),
                       std::to_string(x * kDefaultScale + kDefaultScale / 2),
                       std::to_string(y * kDefaultScale + kDefaultScale / 2), "click", "1"});
}

Picture ProgramWindow::WindowPixels() {
    return ReadXwd(RunTool(display_, {"xwd", "-silent", "-id", std::to_string(window_)}));
}

Seen ProgramWindow::WaitForScreen(const std::function<bool(const Picture&)>& met,
                                  Milliseconds limit) {
    return WaitForPicture([this] { return Screen(); }, met, limit);
}

Seen WaitForPicture(const std::function<Picture()>& read,
                    const std::function<bool(const Picture&)>& met, Milliseconds limit) {
    Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        Picture picture = read();
        if (met(picture)) {
            return {true, picture};
        }
        if (Clock::now() >= deadline) {
            return {false, picture};
        }
        std::this_thread::sleep_for(kPollPeriod);
    }
}

Picture DisplayPixels(const std::string& display) {
    return ReadXwd(RunTool(display, {"xwd", "-silent", "-root"}));
}

} // namespace desktoptest
