#include "ProgramFixture.h"

#include "res/resource.h"
#include "shell/WinMain.h"
#include "shell/dialogs/OpenDialogList.h"

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

class SecondInstanceTest : public ProgramFixture {};

// Starts the real program; it shares this process's runtime folder (XDG_RUNTIME_DIR).
pid_t StartProgram() {
    std::string path = ProgramFixture::BuildApplicationFolder() + "/pacelot";
    char* argv[] = {path.data(), nullptr};
    pid_t child = -1;
    if (posix_spawn(&child, path.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return -1;
    }
    return child;
}

int ExitCodeOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

// While the About dialog is open, a second start brings the dialog forward, gets its answer
// and exits with 0 without opening any window.
TEST_F(SecondInstanceTest, HandsOverToTheRunningInstance) {
    auto child = std::make_shared<pid_t>(-1);
    Command(ID_ABOUT).Call([child] {
        SetForegroundWindow(Frame().Window());
        *child = StartProgram();
        ASSERT_GT(*child, 0);
        ASSERT_TRUE(shell::WaitForHandOver(shell::kHandOverTimeoutMs));
    });
    // The hand-over is answered on the next serving of the listener.
    script.Advance(platform::instance::InstanceListener::kServePeriod).Call([child] {
        EXPECT_EQ(ExitCodeOf(*child), 0);
        HWND about = GetTopDialogWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(GetForegroundWindow(), about);
    });
    script.Press(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
}

} // namespace
