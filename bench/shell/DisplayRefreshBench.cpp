// The costs a running stopwatch pays with a long splits list: one display-timer refresh
// (digits and counter painted and presented) and one more split, each with 10,000 splits
// already in the list. Each split is also committed to the session store.
#include "SessionFolder.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Script.h"
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "platform/module/ModuleRegistration.h"
#include "shell/MainFrame.h"
#include "shell/MainView.h"
#include "shell/ShellMessages.h"
#include "shell/WinMain.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace {

constexpr int kSplits = 10000;

CMainFrame& Frame() {
    return *CMainFrame::FromWindow(FindWindowW(shell::kInstanceName, nullptr));
}

// Runs the program with a running stopwatch that already has kSplits splits, then the
// measured body while the program is idle.
void WithLongList(const std::function<void(platform::harness::Harness&)>& body) {
    platform::instance::IsolatedRuntimeFolder runtime;
    setenv("PACELOT_REGISTRY", (runtime.Path() + "/registry.reg").c_str(), 1);
    SessionFolder sessions(runtime.Path());
    if (const char* folder = std::getenv("PACELOT_APP_DIR")) {
        platform::module::OverrideExecutablePath(
            platform::kernel::FromUtf8(std::string(folder) + "/pacelot"));
    }
    platform::harness::Harness harness;
    platform::harness::Script script(harness.Screen(), harness.Clock());
    script.Press('1').Call([&harness] {
        for (int i = 0; i < kSplits; ++i) {
            harness.Clock().Advance(10);
            Frame().GetEngine()->Split();
        }
    });
    script.Advance(40).Call([&] { body(harness); });
    WinMain(GetModuleHandleW(nullptr), nullptr, nullptr, SW_SHOWNORMAL);
    shell::EndInstance();
}

void DisplayRefresh(benchmark::State& state) {
    WithLongList([&](platform::harness::Harness& harness) {
        for (auto _ : state) {
            // The display timer comes due and the page repaints its digits and counter.
            harness.Clock().Advance(40);
            harness.PumpUntilIdle();
        }
    });
}
BENCHMARK(DisplayRefresh)->Unit(benchmark::kMicrosecond);

void OneMoreSplit(benchmark::State& state) {
    WithLongList([&](platform::harness::Harness& harness) {
        for (auto _ : state) {
            harness.Clock().Advance(10);
            Frame().GetEngine()->Split();
            harness.PumpUntilIdle();
        }
    });
}
BENCHMARK(OneMoreSplit)->Unit(benchmark::kMicrosecond);

} // namespace
