// The program: one running instance per user, on the SDL2 screen.
#include "shell/WinMain.h"

#include "platform/display/SdlScreen.h"
#include "platform/files/PrivateFiles.h"
#include "platform/font/FaceCache.h"
#include "shell/sessions/CommandLine.h"

#include <cstdio>

namespace {

using platform::display::SdlScreen;

// What the program ends with when there is no display to show its window on.
constexpr int kNoDisplay = 2;

} // namespace

int main(int argc, char** argv) {
    // Listing and exporting sessions, and the help, open no window and leave the running
    // instance alone.
    if (std::optional<int> exitCode = shell::RunCommandLine(argc, argv)) {
        return *exitCode;
    }
    // A second start hands over before any window opens.
    if (std::optional<int> exitCode = shell::HandOverToRunningInstance()) {
        return *exitCode;
    }
    std::string error;
    SdlScreen::Failure failure{};
    std::unique_ptr<SdlScreen> screen =
        SdlScreen::Open("Pacelot", SdlScreen::Drivers::Real, error, failure);
    if (!screen) {
        if (failure == SdlScreen::Failure::NoDisplay) {
            std::fprintf(stderr,
                         "pacelot: needs a display (DISPLAY or WAYLAND_DISPLAY) and found none "
                         "(%s); pacelot-sim runs without one\n",
                         error.c_str());
        } else {
            std::fprintf(stderr, "pacelot: cannot open the window: %s\n", error.c_str());
        }
        shell::EndInstance();
        return failure == SdlScreen::Failure::NoDisplay ? kNoDisplay : 1;
    }
    platform::display::Install(screen.get());
    // A start like the last one finds its fonts without reading fontconfig's configuration.
    platform::font::KeepFaceMatchesIn(platform::files::UserCacheFolder());
    int exitCode = shell::RunInstance(GetModuleHandleW(nullptr));
    platform::display::Install(nullptr);
    shell::EndInstance();
    return exitCode;
}
