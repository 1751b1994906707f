#include "ProgramFixture.h"

#include "platform/kernel/DebugOutput.h"
#include "res/resource.h"
#include "shell/ShellMessages.h"
#include "shell/WinMain.h"
#include "shell/dialogs/OpenDialogList.h"
#include "tests/support/instance/InstancePeer.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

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

using Peers = std::vector<std::unique_ptr<testsupport::InstancePeer>>;

// Programs of the same user stuck on the socket: some silent, one that sent part of a
// request and stopped.
Peers StuckPeers(int count) {
    Peers peers;
    for (int i = 0; i < count; ++i) {
        peers.push_back(std::make_unique<testsupport::InstancePeer>(shell::kInstanceName));
        EXPECT_TRUE(peers.back()->Connected());
    }
    if (!peers.empty()) {
        EXPECT_TRUE(peers.back()->Drip(WM_ACTIVATEINSTANCE, 5));
    }
    return peers;
}

class SecondInstanceTest : public ProgramFixture, public testing::WithParamInterface<int> {};

// While the About dialog is open, a second start brings the dialog forward, gets its answer
// and exits with 0 without opening any window, whatever peers are stuck on the socket.
TEST_P(SecondInstanceTest, HandsOverToTheRunningInstance) {
    auto child = std::make_shared<pid_t>(-1);
    auto peers = std::make_shared<Peers>();
    Command(ID_ABOUT).Call([child, peers, stuck = GetParam()] {
        SetForegroundWindow(Frame().Window());
        *peers = StuckPeers(stuck);
        *child = StartProgram();
        ASSERT_GT(*child, 0);
        ASSERT_TRUE(shell::WaitForHandOver(shell::kHandOverTimeoutMs));
    });
    // The hand-over is delivered in the loop's next message retrieval, before the next step.
    script.Call([child] {
        EXPECT_EQ(ExitCodeOf(*child), 0);
        HWND about = GetTopDialogWindow();
        ASSERT_NE(about, nullptr);
        EXPECT_EQ(GetForegroundWindow(), about);
    });
    script.Press(VK_ESCAPE);
    EXPECT_EQ(Run(), 0);
}

INSTANTIATE_TEST_SUITE_P(StuckPeers, SecondInstanceTest, testing::Values(0, 3));

// Another start holding the instance mutex without listening: one that found no display and
// is ending, or one not yet listening. Only the real time between two processes matters here.
class HandOverTest : public testing::Test {
protected:
    HandOverTest() {
        previousSink_ = platform::kernel::InstallDebugSink(
            [this](const std::string& line) { said_.push_back(line); });
    }
    ~HandOverTest() override {
        shell::EndInstance();
        platform::kernel::InstallDebugSink(previousSink_);
    }

    platform::instance::IsolatedRuntimeFolder runtime_;
    HANDLE other_ = CreateMutexW(nullptr, FALSE, shell::kInstanceName);
    std::vector<std::string> said_;

private:
    platform::kernel::DebugSink previousSink_;
};

TEST_F(HandOverTest, AStartMeetingAnInstanceThatEndsWithoutAnsweringBecomesTheInstance) {
    ASSERT_NE(other_, nullptr);
    std::thread ending([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        CloseHandle(other_);
    });
    EXPECT_EQ(shell::HandOverToRunningInstance(), std::nullopt);
    ending.join();
    EXPECT_TRUE(said_.empty());
}

TEST_F(HandOverTest, AStartThatNeverGetsAnAnswerSaysSoAndEndsWithOne) {
    ASSERT_NE(other_, nullptr);
    EXPECT_EQ(shell::HandOverToRunningInstance(100), std::optional<int>(1));
    ASSERT_EQ(said_.size(), 1u);
    EXPECT_NE(said_[0].find("does not answer"), std::string::npos) << said_[0];
    CloseHandle(other_);
}

} // namespace
