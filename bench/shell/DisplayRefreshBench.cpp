// The costs a running stopwatch pays with a long splits list: one display-timer refresh
// (digits and counter painted and presented) and one more split, each with 10,000 splits
// already in the list. A split is measured twice: with its commit to the session store, and
// as screen work alone (the store only reads from then on; the store's own benchmark bounds
// the commit).
#include "BenchProgram.h"
#include "shell/MainFrame.h"
#include "system/session/SessionStore.h"
#include "timing/ChronoEngine.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSplits = 10000;

// Runs the program with a running stopwatch that already has `splits` splits, then the
// measured body while the program is idle.
void WithLongList(const std::function<void(platform::harness::Harness&)>& body,
                  int splits = kSplits) {
    BenchProgram program;
    program.Run([&](platform::harness::Harness& harness, platform::harness::Script& script) {
        script.Press('1').Call([&harness, splits] {
            for (int i = 0; i < splits; ++i) {
                harness.Clock().Advance(10);
                BenchProgram::Frame().GetEngine()->Split();
            }
        });
        script.Advance(40).Call([&] { body(harness); });
    });
}

// The argument is the number of splits in the list.
void DisplayRefresh(benchmark::State& state) {
    WithLongList([&](platform::harness::Harness& harness) { RefreshLoop(state, harness); },
                 static_cast<int>(state.range(0)));
}
BENCHMARK(DisplayRefresh)->Arg(100)->Arg(kSplits)->Unit(benchmark::kMicrosecond);

void SplitAndPump(benchmark::State& state, platform::harness::Harness& harness) {
    for (auto _ : state) {
        harness.Clock().Advance(10);
        BenchProgram::Frame().GetEngine()->Split();
        harness.PumpUntilIdle();
    }
}

void OneMoreSplit(benchmark::State& state) {
    WithLongList([&](platform::harness::Harness& harness) { SplitAndPump(state, harness); });
}
BENCHMARK(OneMoreSplit)->Unit(benchmark::kMicrosecond);

// The argument is the number of splits already in the list.
void OneMoreSplitScreenWork(benchmark::State& state) {
    WithLongList(
        [&](platform::harness::Harness& harness) {
            SessionStore& store = BenchProgram::Frame().Store();
            store.OpenForReading(store.Path());
            SplitAndPump(state, harness);
        },
        static_cast<int>(state.range(0)));
}
BENCHMARK(OneMoreSplitScreenWork)->Arg(100)->Arg(kSplits)->Unit(benchmark::kMicrosecond);

} // namespace
