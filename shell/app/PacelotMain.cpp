// The program: one running instance per user, on the SDL2 screen.
#include "shell/WinMain.h"

#include "platform/display/SdlScreen.h"
#include "platform/files/PrivateFiles.h"
#include "platform/font/FaceCache.h"
#include "shell/sessions/CommandLine.h"

#include <cstdio>
#include <cstdlib>

namespace {

using platform::display::SdlScreen;

// What the program ends with when there is no display to show its window on.
constexpr int kNoDisplay = 2;

// Says in one line why there is no window; the code to end with.
int SayWhyNoWindow(const std::string& error, SdlScreen::Failure failure) {
    if (failure == SdlScreen::Failure::NoDisplay) {
        std::fprintf(stderr,
                     "pacelot: needs a display (DISPLAY or WAYLAND_DISPLAY) and found none "
                     "(%s); pacelot-sim runs without one\n",
                     error.c_str());
        return kNoDisplay;
    }
    std::fprintf(stderr, "pacelot: cannot open the window: %s\n", error.c_str());
    return 1;
}

// The window opens while the program starts; where it cannot, the program ends at the
// screen's first need of it, before it has shown or kept anything. What it has begun is left
// as a crash would leave it, which every part of the program is made to survive.
[[noreturn]] void EndWithoutWindow(const std::string& error, SdlScreen::Failure failure) {
    const int exitCode = SayWhyNoWindow(error, failure);
    shell::EndInstance();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}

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
    std::unique_ptr<SdlScreen> screen = SdlScreen::StartOpening("Pacelot", SdlScreen::Drivers::Real,
                                                                EndWithoutWindow, error, failure);
    if (!screen) {
        const int exitCode = SayWhyNoWindow(error, failure);
        shell::EndInstance();
        return exitCode;
    }
    platform::display::Install(screen.get());
    // A start like the last one finds its fonts without reading fontconfig's configuration.
    platform::font::KeepFaceMatchesIn(platform::files::UserCacheFolder());
    int exitCode = shell::RunInstance(GetModuleHandleW(nullptr));
    platform::display::Install(nullptr);
    shell::EndInstance();
    return exitCode;
}
