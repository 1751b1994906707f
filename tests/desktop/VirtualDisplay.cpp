#include "tests/desktop/VirtualDisplay.h"

#include <stdexcept>

namespace desktoptest {

namespace {

constexpr Milliseconds kServerStart{10000};

} // namespace

std::string VirtualDisplay::MissingTools() {
    std::string missing;
    for (const char* tool : {"Xvfb", "xdotool", "xwd"}) {
        if (FindOnPath(tool).empty()) {
            missing += (missing.empty() ? "" : ", ") + std::string(tool);
        }
    }
    return missing;
}

VirtualDisplay::VirtualDisplay() {
    // The server writes the number of the display it found free to standard output once
    // it accepts clients. Without -noreset it resets whenever its last client leaves, as
    // each xdotool run does, and a program connecting just then has its connection reset.
    Launch launch(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "800x800x24", "-nolisten", "tcp", "-noreset"});
    launch.captureOutput = true;
    server_ = std::make_unique<ChildProcess>(launch);
    std::optional<std::string> number = server_->ReadLine(kServerStart);
    if (!number || number->empty()) {
        throw std::runtime_error("Xvfb did not report a display within " +
                                 std::to_string(kServerStart.count()) + " ms");
    }
    name_ = ":" + *number;
}

} // namespace desktoptest
