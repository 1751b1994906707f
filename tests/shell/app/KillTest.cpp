// A kill at any moment of a burst of splits: the simulator takes splits and prints a dump
// after each, and is killed (SIGKILL) at a random moment; every split a dump had shown must
// be there after the restart, and the database must pass its integrity check. The virtual
// clock starts a minute later at each restart, as a real one would have moved on.
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "tests/support/process/ChildProcess.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using testsupport::ChildProcess;
using testsupport::Launch;
using testsupport::Milliseconds;

constexpr int kRounds = 50;
constexpr int kSplitsPerRound = 12;

// The cells of every row of the splits list in one dump line, in order.
std::vector<std::string> SplitRows(const std::string& dump) {
    std::vector<std::string> rows;
    const std::string marker = "\"cells\":[";
    for (std::size_t at = dump.find(marker); at != std::string::npos;
         at = dump.find(marker, at + 1)) {
        std::size_t end = dump.find(']', at);
        rows.push_back(dump.substr(at + marker.size(), end - at - marker.size()));
    }
    return rows;
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string answer = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* check = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
            sqlite3_step(check) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        }
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    return answer;
}

std::string Script(const std::string& folder, bool first) {
    std::string path = folder + "/script.txt";
    std::ofstream script(path);
    script << (first ? "key 1\n" : "") << "dump\n";
    for (int i = 0; i < kSplitsPerRound; ++i) {
        script << "wait 37\nkey 3\ndump\n";
    }
    return path;
}

std::string StartOfRound(int round) {
    char text[32];
    std::snprintf(text, sizeof(text), "2026-01-05T%02d:%02d:00", 8 + round / 60, round % 60);
    return text;
}

TEST(KillTest, NoSplitThatADumpShowedIsLost) {
    platform::instance::IsolatedRuntimeFolder folder;
    const std::string data = folder.Path() + "/sessions.db";
    std::mt19937 random(15);
    // The kill comes after a random number of the round's dumps, and then a random few
    // milliseconds more while the simulator goes on with the next split: the moment follows
    // the simulator's own pace, however fast the build.
    std::uniform_int_distribution<int> dumpsBeforeKill(0, kSplitsPerRound);
    std::uniform_int_distribution<int> extraMs(0, 4);
    std::vector<std::string> shown;
    int killedRunning = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Launch launch({PACELOT_SIMULATOR, "--data", data, "--registry", folder.Path() + "/reg",
                       "--start", StartOfRound(round)});
        launch.inputFile = Script(folder.Path(), round == 0);
        launch.captureOutput = true;
        ChildProcess simulator(launch);
        std::optional<std::string> restored = simulator.ReadLine(Milliseconds(10'000));
        ASSERT_TRUE(restored.has_value()) << "no first dump";
        std::vector<std::string> rows = SplitRows(*restored);
        ASSERT_GE(rows.size(), shown.size());
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + shown.size()), shown);
        shown = rows;
        for (int dumps = dumpsBeforeKill(random); dumps > 0; --dumps) {
            std::optional<std::string> line = simulator.ReadLine(Milliseconds(10'000));
            if (!line) {
                break;
            }
            shown = SplitRows(*line);
        }
        if (std::optional<std::string> line = simulator.ReadLine(Milliseconds(extraMs(random)))) {
            shown = SplitRows(*line);
        }
        killedRunning += simulator.Running() ? 1 : 0;
        simulator.Kill();
        ASSERT_EQ(IntegrityCheck(data), "ok");
    }
    EXPECT_GT(shown.size(), static_cast<std::size_t>(kRounds)) << "the rounds took splits";
    EXPECT_GT(killedRunning, kRounds / 2) << "most kills came in the middle of a burst";
}

} // namespace
