// What the session store costs the coach: one split with its durable commit (WAL,
// synchronous FULL) on this machine's disk, and reading back a session of 20 athletes and
// 10,000 splits as a restart does. The database lies in a fresh folder under the current
// directory, so that it is on the disk the program would use, not in memory.
#include "system/session/SessionStore.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <stdlib.h>

namespace {

constexpr int kAthletes = 20;
constexpr int kSplits = 10000;

String Text(StoreMessage) {
    return u"%1 %2";
}

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern = (std::filesystem::current_path() / "store-bench-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    std::string Database() const { return (path_ / "sessions.db").string(); }

private:
    std::filesystem::path path_;
};

ProfileRecord Athlete(int i) {
    ProfileRecord profile;
    profile.name = String(("Athlète " + std::to_string(i)).c_str());
    profile.age = 20 + i;
    return profile;
}

void SplitWithCommit(benchmark::State& state) {
    BenchFolder folder;
    SessionStore store(Text);
    store.Open(folder.Database());
    store.BeginSession(WallTime::Now());
    LONGLONG run = store.StartRun(store.AddPage(0, 1, Athlete(0)), 1, WallTime::Now());
    LONG number = 0;
    for (auto _ : state) {
        ++number;
        if (!store.AddSplit(run, SplitRecord{number, number * 1000LL, 1000, WallTime::Now()})) {
            state.SkipWithError("the split was not written");
            break;
        }
    }
}
BENCHMARK(SplitWithCommit)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void LoadSession(benchmark::State& state) {
    BenchFolder folder;
    {
        SessionStore store(Text);
        store.Open(folder.Database());
        store.BeginSession(WallTime::Now());
        for (int i = 0; i < kAthletes; ++i) {
            store.StartRun(store.AddPage(i, 1, Athlete(i)), 1, WallTime::Now());
        }
    }
    // 10,000 commits would take the better part of a minute; the splits go in at once.
    sqlite3* database = nullptr;
    sqlite3_open(folder.Database().c_str(), &database);
    // The runs are 1 to kAthletes in the fresh file; the numbers are this program's own.
    std::string athletes = std::to_string(kAthletes);
    std::string fill = "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                       std::to_string(kSplits - 1) +
                       ") INSERT INTO split (run_id, number, elapsed_ms, delta_ms, taken_utc, "
                       "taken_offset) SELECT i % " +
                       athletes + " + 1, i / " + athletes + " + 1, (i / " + athletes +
                       " + 1) * 1000, 1000, 1767596400000 + i * 100, "
                       "60 FROM n";
    sqlite3_exec(database, fill.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(database);
    std::size_t splits = 0;
    for (auto _ : state) {
        SessionStore store(Text);
        store.Open(folder.Database());
        std::optional<SessionRecord> session = store.LoadInterrupted();
        splits = 0;
        for (const PageRecord& page : session->pages) {
            splits += page.runs.front().splits.size();
        }
        benchmark::DoNotOptimize(splits);
    }
    state.counters["splits"] = static_cast<double>(splits);
}
BENCHMARK(LoadSession)->Unit(benchmark::kMillisecond);

} // namespace
