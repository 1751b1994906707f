/*
 * Sets up the environment for an in-process program run, hands control to WinMain and steps the
 * virtual clock for the refresh measurements.
 */
#include "BenchProgram.h"

#include "platform/module/ModuleRegistration.h"
#include "shell/MainFrame.h"
#include "shell/ShellMessages.h"
#include "shell/WinMain.h"

#include <cstdlib>

// runtime_ is declared before sessions_, so its path exists when sessions_ is built from it.
BenchProgram::BenchProgram() : sessions_(runtime_.Path()) {
    setenv("PACELOT_REGISTRY", (runtime_.Path() + "/registry.reg").c_str(), 1);
    if (const char* folder = std::getenv("PACELOT_APP_DIR")) {
        platform::module::OverrideExecutablePath(
            platform::kernel::FromUtf8(std::string(folder) + "/pacelot"));
    }
}

BenchProgram::~BenchProgram() {
    unsetenv("PACELOT_REGISTRY");
}

void BenchProgram::Run(
    const std::function<void(platform::harness::Harness&, platform::harness::Script&)>& steps) {
    platform::harness::Harness harness;
    platform::harness::Script script(harness.Screen(), harness.Clock());
    // The steps must be in the script before WinMain, which does not return until the program
    // ends.
    steps(harness, script);
    WinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
    shell::EndInstance();
}

CMainFrame& BenchProgram::Frame() {
    // Valid only while the program's window exists, so call it from a script step.
    return *CMainFrame::FromWindow(FindWindowW(shell::kInstanceName, nullptr));
}

void RefreshLoop(benchmark::State& state, platform::harness::Harness& harness) {
    for (auto _ : state) {
        harness.Clock().Advance(40);
        harness.PumpUntilIdle();
    }
}
