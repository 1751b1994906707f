// The program: one running instance per user, on the SDL2 screen.
#include "shell/WinMain.h"

#include "platform/display/SdlScreen.h"

#include <iostream>

int main() {
    // A second start hands over before any window opens.
    if (shell::HandOverToRunningInstance()) {
        return 0;
    }
    std::string error;
    std::unique_ptr<platform::display::SdlScreen> screen =
        platform::display::SdlScreen::Open("Pacelot", error);
    if (!screen) {
        std::cerr << "pacelot: cannot open the screen: " << error << std::endl;
        shell::EndInstance();
        return 1;
    }
    platform::display::Install(screen.get());
    int exitCode = shell::RunInstance(GetModuleHandleW(nullptr));
    platform::display::Install(nullptr);
    shell::EndInstance();
    return exitCode;
}
