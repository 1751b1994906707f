// What each athlete's tab costs: the heap a tab holds (100 tabs against 1, each added as the
// "new athlete" command adds it and painted), and the display refresh of the tab shown
// while 100 tabs exist, which must not grow with their number.
#include "BenchProgram.h"
#include "shell/MainFrame.h"
#include "shell/MainView.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr int kTabs = 100;

// The bytes the process holds on its heap, large blocks of their own included.
double HeapBytes() {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

void AddTabs(platform::harness::Harness& harness, int count) {
    for (int i = 0; i < count; ++i) {
        BenchProgram::Frame().AddPage(Silent::Yes);
        harness.PumpUntilIdle();
    }
}

void MemoryPerTab(benchmark::State& state) {
    BenchProgram program;
    program.Run([&](platform::harness::Harness& harness, platform::harness::Script& script) {
        script.Call([&] {
            for (auto _ : state) {
                double one = HeapBytes();
                AddTabs(harness, kTabs - 1);
                double hundred = HeapBytes();
                state.counters["bytes per tab"] = (hundred - one) / (kTabs - 1);
                state.counters["tabs"] = BenchProgram::Frame().PageCount();
            }
        });
    });
}
BENCHMARK(MemoryPerTab)->Iterations(1)->Unit(benchmark::kMillisecond);

void DisplayRefreshAmongTabs(benchmark::State& state) {
    BenchProgram program;
    program.Run([&](platform::harness::Harness& harness, platform::harness::Script& script) {
        script.Call([&] { AddTabs(harness, static_cast<int>(state.range(0)) - 1); })
            .Press('1')
            .Advance(40)
            .Call([&] { RefreshLoop(state, harness); });
    });
}
BENCHMARK(DisplayRefreshAmongTabs)->Arg(1)->Arg(kTabs)->Unit(benchmark::kMicrosecond);

} // namespace
