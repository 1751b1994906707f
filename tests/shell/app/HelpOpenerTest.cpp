// Help as a desktop user meets it: the opener (xdg-open) may be missing or fail after it
// started (no browser); then a message box names the help file. The opener's output goes to
// its log, never to the program's own output.
#include "ProgramFixture.h"

#include "platform/shelllib/ShellState.h"
#include "platform/window/OtherThreads.h"
#include "res/resource.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct OpenerCase {
    const char* what;
    const char* script; // the fake xdg-open's body; null: none on PATH
    bool boxShown;
};

class HelpOpenerTest : public ProgramFixture, public testing::WithParamInterface<OpenerCase> {
protected:
    HelpOpenerTest() : folder_(runtime.Path()), oldPath_(std::getenv("PATH")) {
        fs::create_directories(folder_ / "bin");
        if (GetParam().script != nullptr) {
            std::ofstream(folder_ / "bin/xdg-open") << "#!/bin/sh\n" << GetParam().script << "\n";
            fs::permissions(folder_ / "bin/xdg-open", fs::perms::owner_all);
        }
        // Only the fake (or nothing) is found; sh comes by its full path.
        setenv("PATH", (folder_ / "bin").c_str(), 1);
        setenv("XDG_STATE_HOME", (folder_ / "state").c_str(), 1);
        harness.Screen().SetRunsPrograms(true);
    }
    ~HelpOpenerTest() override {
        setenv("PATH", oldPath_.c_str(), 1);
        unsetenv("XDG_STATE_HOME");
    }

    std::string Log() const {
        std::ifstream in(folder_ / "state/pacelot/open.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path folder_;
    std::string oldPath_;
};

TEST_P(HelpOpenerTest, AFailedOpenerIsSaidWithTheHelpFilesPath) {
    std::vector<platform::shelllib::ShownMessageBox> boxes;
    Command(ID_HELP)
        .Step([] { return !platform::window::AwaitsOtherThreads(); }) // the opener has ended
        .Call([&] { boxes = platform::shelllib::TakeShownMessageBoxes(); })
        .Press(VK_RETURN);
    EXPECT_EQ(Run(), 0);
    if (!GetParam().boxShown) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(Log(), "opened\nquietly\n") << "the opener's output belongs to its log";
        return;
    }
    ASSERT_EQ(boxes.size(), 1u);
    std::string help = BuildApplicationFolder() + "/help_0409.htm";
    EXPECT_EQ(boxes[0].text, u"Help could not be opened. Open this file in a web browser:\n" +
                                 platform::kernel::FromUtf8(help));
}

INSTANTIATE_TEST_SUITE_P(
    Openers, HelpOpenerTest,
    testing::Values(OpenerCase{"Missing", nullptr, true},
                    OpenerCase{"NoBrowser", "echo no browser >&2; exit 3", true},
                    OpenerCase{"Killed", "kill -9 $$", true},
                    OpenerCase{"Opens", "echo opened; echo quietly >&2; exit 0", false}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
