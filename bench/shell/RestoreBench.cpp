// Taking up an interrupted session at start: 20 athletes and 10,000 splits (in one run each,
// or one run a split), from the start of the program to its first painted screen, beside the
// start of a program with nothing to take up. The splits are stored once, before the measurement
// (SessionFolder.h).
#include "BenchProgram.h"
#include "shell/MainFrame.h"
#include "system/session/SessionStore.h"
#include "text/Box.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr int kAthletes = 20;
constexpr int kSplitsEach = 500;

String NoText(StoreMessage) {
    return String();
}

// A running stopwatch per athlete, each with kSplitsEach splits over `runs` runs.
void StoreSession(const std::string& path, int runs) {
    SessionStore store(&NoText);
    store.Open(path);
    store.BeginSession(WallTime::Now());
    for (int athlete = 0; athlete < kAthletes; ++athlete) {
        ProfileRecord profile{
            String::Format(u"Athlete {0:G}", Box(athlete)), true, 30, 175, 1, 70, 0, 60, 165, 0};
        LONGLONG page = store.AddPage(athlete, 1, profile);
        for (int series = 1; series <= runs; ++series) {
            LONGLONG run = store.StartRun(page, series, WallTime::Now());
            for (int split = 1; split <= kSplitsEach / runs; ++split) {
                store.AddSplit(run, SplitRecord{split, split * 1'230LL, 1'230, WallTime::Now()});
            }
        }
        store.SetState(page, PageState::Running, kSplitsEach * 1'230LL, WallTime::Now());
    }
    store.SetActivePage(kAthletes / 2);
}

// The program from WinMain to its first idle moment, which comes after the first paint.
// runs: the runs of each athlete; none, an empty store.
void StartToFirstScreen(benchmark::State& state, int runs) {
    bool withSession = runs > 0;
    BenchProgram program;
    const std::string& data = program.DataPath();
    if (withSession) {
        StoreSession(data, runs);
    }
    for (auto _ : state) {
        double seconds = 0;
        int pages = 0;
        program.Run([&](platform::harness::Harness&, platform::harness::Script& script) {
            auto start = std::chrono::steady_clock::now();
            script.Call([&, start] {
                seconds =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                pages = BenchProgram::Frame().PageCount();
            });
        });
        state.SetIterationTime(seconds);
        if (pages != (withSession ? kAthletes : 1)) {
            state.SkipWithError("the session was not taken up");
        }
        if (!withSession) {
            // Each start of an empty store begins a session of its own; start from nothing.
            for (const char* suffix : {"", "-wal", "-shm"}) {
                std::filesystem::remove(data + suffix);
            }
        }
    }
}

void TakeUpSession(benchmark::State& state) {
    StartToFirstScreen(state, 1);
}
BENCHMARK(TakeUpSession)->UseManualTime()->Unit(benchmark::kMillisecond);

// The same splits, one per run: each run folds the series before it.
void TakeUpSessionOfShortRuns(benchmark::State& state) {
    StartToFirstScreen(state, kSplitsEach);
}
BENCHMARK(TakeUpSessionOfShortRuns)->UseManualTime()->Unit(benchmark::kMillisecond);

void StartWithNothingToTakeUp(benchmark::State& state) {
    StartToFirstScreen(state, 0);
}
BENCHMARK(StartWithNothingToTakeUp)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
