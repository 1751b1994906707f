// The simulator's session options, run as the program they are: where its store goes, the
// local date and time it starts at, and `close`, which interrupts the session as the window
// manager would.
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "tests/support/process/ChildProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using testsupport::Finished;
using testsupport::Launch;
using testsupport::Milliseconds;

class SimulatorOptionsTest : public testing::Test {
protected:
    // Writes the script to a file that serves as the child's input; the temporary stream closes,
    // and so flushes, at the end of its statement, before the launch. The registry goes to the
    // test's own folder. That folder lasts for the whole test, so runs given the same store follow
    // on from one another.
    Finished Simulate(std::vector<std::string> options, const std::string& script,
                      std::map<std::string, std::string> environment = {}) {
        std::string input = folder_.Path() + "/script.txt";
        std::ofstream(input) << script;
        std::vector<std::string> argv{PACELOT_SIMULATOR, "--registry", folder_.Path() + "/reg"};
        argv.insert(argv.end(), options.begin(), options.end());
        Launch launch(argv);
        launch.inputFile = input;
        launch.environment = std::move(environment);
        // Standard error, for the messages.
        std::filesystem::remove(ErrorsPath());
        launch.outputFile = ErrorsPath();
        return testsupport::RunToEnd(launch, Milliseconds(20'000));
    }
    std::string ErrorsPath() const { return folder_.Path() + "/errors.txt"; }
    // Simulate removes the file before each launch, so this is the output of the latest run alone.
    std::string Errors() const {
        std::ifstream in(ErrorsPath());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Data() const { return folder_.Path() + "/sessions.db"; }

    platform::instance::IsolatedRuntimeFolder folder_;
};

bool Shows(const std::string& output, const std::string& text) {
    return output.find(text) != std::string::npos;
}

TEST_F(SimulatorOptionsTest, CloseInterruptsTheSessionAndTheNextStartTakesItUp) {
    // The split falls at 1500 ms, 00:01:50, and close ends the run with the stopwatch still going.
    // The key 3 behind it must have no effect, or S2 would turn up in the second run's dump.
    Finished first = Simulate({"--data", Data(), "--start", "2026-06-01T18:00:00"},
                              "key 1\nwait 1500\nkey 3\nclose\nkey 3\n");
    EXPECT_EQ(first.exitCode, 0) << first.output;
    Finished second = Simulate({"--data", Data(), "--start", "2026-06-01T18:00:10"}, "dump\n");
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(Shows(second.output, R"("cells":["S1","00:01:50",""])")) << second.output;
    EXPECT_FALSE(Shows(second.output, R"("S2")")) << "nothing after close was carried out";
    // Read as minutes, seconds and hundredths, 00 10 00 is ten seconds, counted from the first
    // start and including the 1.5 s waited there.
    EXPECT_TRUE(Shows(second.output, R"("digits":"001000")")) << "18:00:00.000 to 18:00:10";
}

TEST_F(SimulatorOptionsTest, WithoutDataTheStoreIsPrivateAndTemporary) {
    std::string home = folder_.Path() + "/home";
    std::filesystem::create_directories(home);
    // HOME is an empty folder and the two other variables are given as empty, so a store placed by
    // default under the home would show up there.
    Finished run = Simulate({}, "key 1\nwait 100\nkey 3\n",
                            {{"PACELOT_DATA", ""}, {"HOME", home}, {"XDG_DATA_HOME", ""}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(std::filesystem::is_empty(home)) << "the user's own store is never touched";
    Finished named = Simulate({}, "key 1\n", {{"PACELOT_DATA", Data()}});
    EXPECT_EQ(named.exitCode, 0);
    EXPECT_TRUE(std::filesystem::exists(Data())) << "$PACELOT_DATA is used when set";
}

TEST_F(SimulatorOptionsTest, ABadStartIsRefusedWithItsReason) {
    // Each text breaks the format in its own way: a day and a month that do not exist, a space for
    // the T, hour 24, missing seconds, and no date at all.
    for (const char* start : {"2026-02-30T10:00:00", "2026-13-01T10:00:00", "2026-01-05 08:00:00",
                              "2026-01-05T24:00:00", "2026-01-05T08:00", "soon"}) {
        Finished run = Simulate({"--start", start}, "");
        EXPECT_EQ(run.exitCode, 2) << start;
        EXPECT_TRUE(Shows(Errors(), "--start needs a local date and time")) << Errors();
    }
}

} // namespace
