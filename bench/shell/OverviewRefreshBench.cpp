// What the overview's refresh costs against a page's: the display timer comes due with 20
// athletes running, either on the shown athlete's page (its digits and counter) or in the
// overview (every athlete read again, each changed time cell repainted). The overview's
// figure carries the ratio to the page's, measured first in the same program; the goal is
// at most 2.
#include "BenchProgram.h"
#include "shell/MainFrame.h"
#include "shell/MainView.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

constexpr int kAthletes = 20;
constexpr int kPageRounds = 50'000;

// Microseconds per display refresh of the page shown, timed by hand before the overview opens.
double PageRefreshMicroseconds(platform::harness::Harness& harness) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kPageRounds; ++i) {
        harness.Clock().Advance(40);
        harness.PumpUntilIdle();
    }
    std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
    return spent.count() / kPageRounds;
}

void OverviewRefresh(benchmark::State& state) {
    BenchProgram program;
    double page = 0;
    program.Run([&](platform::harness::Harness& harness, platform::harness::Script& script) {
        script.Call([] {
            for (int i = 1; i < kAthletes; ++i) {
                BenchProgram::Frame().AddPage(Silent::Yes);
            }
        });
        script.Press(VK_STAR).Advance(40).Call([&] { page = PageRefreshMicroseconds(harness); });
        script.Press('0').Advance(40).Call([&] {
            auto start = std::chrono::steady_clock::now();
            std::int64_t rounds = 0;
            for (auto _ : state) {
                harness.Clock().Advance(40);
                harness.PumpUntilIdle();
                ++rounds;
            }
            std::chrono::duration<double, std::micro> spent =
                std::chrono::steady_clock::now() - start;
            double overview = spent.count() / static_cast<double>(rounds);
            state.counters["page us"] = page;
            state.counters["overview / page"] = overview / page;
        });
    });
}
BENCHMARK(OverviewRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
