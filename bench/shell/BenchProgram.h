// The program run in-process on the headless screen and the virtual clock, as the
// whole-program tests run it, with a runtime folder, settings file and session store of its
// own (memory-backed, SessionFolder.h), for the benchmarks that measure it while it runs.
#pragma once

#include "SessionFolder.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Script.h"
#include "platform/instance/IsolatedRuntimeFolder.h"

#include <benchmark/benchmark.h>

#include <functional>

class CMainFrame;

// The measured loop of the refresh benchmarks: the display timer comes due and the page
// repaints its digits and counter. A function of its own, so that an instruction counter
// can be pointed at it (valgrind --tool=callgrind --toggle-collect='*RefreshLoop*').
void RefreshLoop(benchmark::State& state, platform::harness::Harness& harness);

class BenchProgram {
public:
    BenchProgram();
    ~BenchProgram();
    BenchProgram(const BenchProgram&) = delete;
    BenchProgram& operator=(const BenchProgram&) = delete;

    const std::string& DataPath() const { return sessions_.DataPath(); }
    // Runs the program from WinMain to its end; `steps` fills its script first (the script
    // ends the program when its steps are used up).
    void
    Run(const std::function<void(platform::harness::Harness&, platform::harness::Script&)>& steps);

    // The running program's frame.
    static CMainFrame& Frame();

private:
    platform::instance::IsolatedRuntimeFolder runtime_;
    SessionFolder sessions_;
};
