#include "ProgramFixture.h"

#include "shell/sim/Simulator.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// The simulator in-process: its commands come from a string, its output and errors go to
// strings.
class SimulatorTest : public ProgramFixture {
protected:
    void RunCommands(const std::string& commands) {
        std::istringstream input(commands);
        shell::sim::Simulator simulator(harness, input, output, errors);
        simulator.Begin();
        EXPECT_EQ(Run(), 0);
        simulator.ReportDroppedExceptions();
    }

    std::ostringstream output;
    std::ostringstream errors;
};

TEST_F(SimulatorTest, DumpShowsTheMessageOfAMessageBox) {
    RunCommands("key soft1 up enter\ndump\nkey back\n"); // Menu > Quit, then Cancel
    EXPECT_NE(
        output.str().find(R"("class":"MessageBox","id":0,"text":"Pacelot","rect":[0,20,176,180],)"
                          R"("focus":true,"message":"Do you really want to close all timers )"
                          R"(and quit the application ?")"),
        std::string::npos)
        << output.str();
}

// Menu > New count-down of one second, started; then Menu > New clock.
TEST_F(SimulatorTest, DumpGivesEachPagesKindTheAlarmsMessageAndTheSoundsPlayed) {
    RunCommands("dump\nkey soft1 2 1 enter 1\nwait 1500\ndump\nkey enter soft1 3\ndump\n");
    std::vector<std::string> dumps;
    std::istringstream lines(output.str());
    for (std::string line; std::getline(lines, line);) {
        dumps.push_back(line);
    }
    ASSERT_EQ(dumps.size(), 3u) << output.str();
    EXPECT_EQ(dumps[0].find(R"({"caption":"Pacelot","sounds":0,)"), 0u) << dumps[0];
    EXPECT_NE(dumps[0].find(R"("kind":"chronometer")"), std::string::npos);
    EXPECT_NE(dumps[1].find(R"("sounds":3,)"), std::string::npos) << dumps[1];
    EXPECT_NE(dumps[1].find(R"("text":"Count-down1",)"), std::string::npos);
    EXPECT_NE(dumps[1].find(R"("message":"Time is up\n08:00:01")"), std::string::npos);
    EXPECT_NE(dumps[1].find(R"("kind":"count-down")"), std::string::npos);
    EXPECT_EQ(dumps[2].find("MessageBox"), std::string::npos);
    EXPECT_NE(dumps[2].find(R"("kind":"clock")"), std::string::npos);
}

// The settings file lies under a plain file, so storing the unit fails; the box that says so
// after the first failure is closed before the second.
TEST_F(SimulatorTest, DroppedExceptionsGoToTheErrorStream) {
    std::ofstream(runtime.Path() + "/plain") << "not a folder\n";
    setenv("PACELOT_REGISTRY", (runtime.Path() + "/plain/registry.reg").c_str(), 1);
    RunCommands("key f8\nkey enter\nkey f8\n");
    std::string expected = "pacelot-sim: dropped Exception in CCounterDisplay::NextShowMode: ";
    std::string written = errors.str();
    std::size_t first = written.find(expected);
    EXPECT_EQ(first, 0u) << written;
    EXPECT_NE(written.find("\n" + expected, first), std::string::npos) << written;
}

// The keypad's * and # are keys, also where '#' would begin a comment; the dump shows each
// tab's state and the overview's athletes.
TEST_F(SimulatorTest, StarAndPoundAreKeysAndTheDumpShowsStates) {
    RunCommands("# two athletes\n"
                "key f9 soft1 # a second one\n"
                "key 1 left 0\n"
                "key * #\n"
                "wait 1230\n"
                "key 3 #\n"
                "dump\n");
    EXPECT_EQ(errors.str(), "");
    const std::string dump = output.str();
    EXPECT_NE(dump.find(R"("tabs":["Name0","Name1"],"states":["running","running"],)"),
              std::string::npos)
        << dump;
    EXPECT_NE(dump.find(R"("athletes":[{"name":"Name0","state":"running","time":"0:01.23",)"
                        R"("split":"0:01.23","selected":true},{"name":"Name1","state":"running",)"
                        R"("time":"0:01.23","split":"","selected":false}])"),
              std::string::npos)
        << dump;
}

} // namespace
