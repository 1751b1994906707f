// The program: one running instance per user, on the SDL2 screen.
#include "shell/WinMain.h"

#include "platform/display/SdlScreen.h"
#include "resources/ResourceManager.h"
#include "shell/sessions/CommandLine.h"
#include "system/session/SessionStore.h"

#include <iostream>

namespace {

using platform::display::SdlScreen;

// What the program ends with when there is no display to show its window on.
constexpr int kNoDisplay = 2;

// Lists or exports sessions, or shows the help, in the user's language; no window opens and
// the running instance is left alone.
int RunCommand(const shell::CommandLine& line) {
    ResourceManager::Reload();
    int exitCode = shell::RunStoreCommand(line, std::cout, std::cerr);
    ResourceManager::ReleaseCurrent();
    return exitCode;
}

} // namespace

int main(int argc, char** argv) {
    shell::CommandLine line =
        shell::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (line.action != shell::CommandLine::Action::RunWindow) {
        return RunCommand(line);
    }
    if (line.dataPath) {
        SessionStore::SetCommandLinePath(*line.dataPath);
    }
    // A second start hands over before any window opens.
    if (shell::HandOverToRunningInstance()) {
        return 0;
    }
    std::string error;
    SdlScreen::Failure failure{};
    std::unique_ptr<SdlScreen> screen =
        SdlScreen::Open("Pacelot", SdlScreen::Drivers::Real, error, failure);
    if (!screen) {
        if (failure == SdlScreen::Failure::NoDisplay) {
            std::cerr << "pacelot: needs a display (DISPLAY or WAYLAND_DISPLAY) and found none ("
                      << error << "); pacelot-sim runs without one" << std::endl;
        } else {
            std::cerr << "pacelot: cannot open the window: " << error << std::endl;
        }
        shell::EndInstance();
        return failure == SdlScreen::Failure::NoDisplay ? kNoDisplay : 1;
    }
    platform::display::Install(screen.get());
    int exitCode = shell::RunInstance(GetModuleHandleW(nullptr));
    platform::display::Install(nullptr);
    shell::EndInstance();
    return exitCode;
}
