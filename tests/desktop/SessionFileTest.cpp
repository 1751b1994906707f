// The real program keeps its session in the file --data names, and closing its window
// interrupts the session rather than ending it: the next start in that file takes it up.
#include "tests/desktop/DesktopFixture.h"

#include <filesystem>

namespace desktoptest {
namespace {

using SessionFileTest = DesktopFixture;

TEST_F(SessionFileTest, TheNamedFileKeepsTheSessionAcrossAClosedWindow) {
    const std::string data = folder + "/named/sessions.db";
    Launch launch = ProgramLaunch();
    launch.argv.insert(launch.argv.end(), {"--data", data});
    launch.environment["PACELOT_DATA"] = folder + "/other.db";
    auto program = Start(launch);
    const Picture fresh = program->Screen();
    program->Press({"1", "3"});
    program->WaitForScreen([&](const Picture& screen) { return !(screen == fresh); });
    XClient(display->Name()).RequestClose(program->Window());
    ASSERT_EQ(program->Process().WaitForExit(kAnswerLimit), std::optional<int>(0))
        << program->Output();
    EXPECT_TRUE(std::filesystem::exists(data));
    EXPECT_FALSE(std::filesystem::exists(folder + "/other.db")) << "--data comes first";

    Launch list = ProgramLaunch();
    list.argv.insert(list.argv.end(), {"--data", data, "--sessions"});
    Finished listed = RunToEnd(list, kAnswerLimit);
    EXPECT_EQ(listed.exitCode, 0);
    EXPECT_NE(listed.output.find("not ended\t1\t1\t1"), std::string::npos) << listed.output;
}

} // namespace
} // namespace desktoptest
