#include "platform/instance/Instance.h"

#include "platform/harness/Harness.h"
#include "platform/harness/LiveResources.h"
#include "platform/instance/InstanceSocket.h"
#include "platform/window/Window.h"
#include "tests/support/instance/InstancePeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using platform::harness::Harness;
using platform::instance::InstanceListener;
using platform::instance::IsolatedRuntimeFolder;
using platform::instance::SendToRunningInstance;
using Peer = testsupport::InstancePeer;

constexpr const char16_t* kName = u"InstanceTestName";
constexpr UINT kActivate = 2024;
constexpr UINT kOther = 2030;
constexpr DWORD kWaitMs = 5000;

int received = 0;
LRESULT CALLBACK TargetProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kActivate || message == kOther) {
        ++received;
        return 77;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateTarget() {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &TargetProcedure;
    windowClass.lpszClassName = kName;
    RegisterClassW(&windowClass);
    return CreateWindowExW(0, kName, u"target", WS_VISIBLE, 0, 20, 176, 180, nullptr, nullptr,
                           nullptr, nullptr);
}

class InstanceTest : public testing::Test {
protected:
    void SetUp() override { received = 0; }

    // The second instance runs on a thread of its own, as another process would: it blocks
    // until the listener answers.
    std::future<std::optional<LRESULT>> SendFromSecond(UINT message) {
        return std::async(std::launch::async,
                          [message] { return SendToRunningInstance(kName, message, kWaitMs); });
    }

    // Plays the running instance's loop for the next request: once the listener's thread
    // has handed it over, the GUI thread delivers it in its next message retrieval.
    void ServeNext(InstanceListener& listener) {
        ASSERT_TRUE(listener.WaitForHandedOver(++handedOver, kWaitMs));
        harness.PumpUntilIdle();
    }

    IsolatedRuntimeFolder folder;
    Harness harness;
    std::size_t handedOver = 0;
};

TEST_F(InstanceTest, RequestReachesTheWindowOfTheClassInTheForeground) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    HWND other = CreateWindowExW(0, u"STATIC", u"other", WS_VISIBLE, 0, 20, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND target = CreateTarget();
    SetForegroundWindow(other);

    auto answer = SendFromSecond(kActivate);
    ServeNext(*listener);

    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(GetForegroundWindow(), target);
}

// Listening sets no timer, so an idle program is never woken by it; a request is delivered
// in the GUI thread's next message retrieval, whichever loop makes it.
TEST_F(InstanceTest, NothingPollsAndARequestWaitsForTheNextRetrieval) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();
    harness.PumpUntilIdle();
    EXPECT_EQ(platform::harness::CountLiveResources().timers, 0u);

    auto answer = SendFromSecond(kActivate);
    ASSERT_TRUE(listener->WaitForHandedOver(1, kWaitMs));
    EXPECT_EQ(received, 0);
    MSG msg{};
    PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
}

// Silent peers and one that drips part of a request hold nothing up: the real request is
// read beside them and answered at once.
TEST_F(InstanceTest, SilentAndDrippingPeersDoNotDelayAHandOver) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();
    Peer silent(kName);
    Peer quiet(kName);
    Peer dripping(kName);
    ASSERT_TRUE(silent.Connected() && quiet.Connected() && dripping.Connected());
    ASSERT_TRUE(dripping.Drip(kActivate, 5));
    ASSERT_TRUE(listener->WaitForOpenConnections(3, kWaitMs));

    auto answer = SendFromSecond(kActivate);
    ServeNext(*listener);

    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(listener->WaitForOpenConnections(3, kWaitMs));
}

// Beyond the pending limit a connection is refused at once as busy; a second start asks
// again until its time is up, and comes through once one of those waiting has gone.
TEST_F(InstanceTest, ConnectionsBeyondThePendingLimitAreRefusedAsBusy) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate}, {2, kWaitMs});
    ASSERT_NE(listener, nullptr);
    CreateTarget();
    auto first = std::make_unique<Peer>(kName);
    Peer second(kName);
    ASSERT_TRUE(listener->WaitForOpenConnections(2, kWaitMs));

    Peer refused(kName);
    EXPECT_TRUE(refused.ToldBusyWithin(kWaitMs));
    constexpr DWORD kShortWaitMs = 120;
    EXPECT_EQ(SendToRunningInstance(kName, kActivate, kShortWaitMs), std::nullopt);

    auto answer = SendFromSecond(kActivate);
    first.reset();
    ServeNext(*listener);
    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
}

// The budget is for the whole request: a peer that keeps dripping bytes is dropped when it
// runs out, however regularly it sends.
TEST_F(InstanceTest, APeerIsDroppedWhenItsBudgetRunsOut) {
    constexpr DWORD kBudgetMs = 40;
    auto listener = InstanceListener::Listen(kName, kName, {kActivate}, {4, kBudgetMs});
    ASSERT_NE(listener, nullptr);
    CreateTarget();
    Peer silent(kName);
    Peer dripping(kName);
    auto drips = std::async(std::launch::async, [&dripping] {
        std::size_t sent = 0;
        while (sent < sizeof(platform::instance::Request) && dripping.Drip(kActivate, 1)) {
            ++sent;
            std::this_thread::sleep_for(std::chrono::milliseconds(kBudgetMs / 2));
        }
        return sent;
    });

    EXPECT_TRUE(silent.ClosedWithin(kWaitMs));
    EXPECT_TRUE(listener->WaitForOpenConnections(0, kWaitMs));
    EXPECT_LT(drips.get(), sizeof(platform::instance::Request));
    EXPECT_FALSE(listener->WaitForHandedOver(1, 0));
    harness.PumpUntilIdle();
    EXPECT_EQ(received, 0);
}

// With no descriptor to spare the listener cannot accept; it says so, rests, and takes the
// connection once it can.
TEST_F(InstanceTest, ALackOfDescriptorsOnlyDelaysAHandOver) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();
    // Every descriptor below this one is taken, so with the limit just above it none is left.
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(fd, 0);
    rlimit usual{};
    getrlimit(RLIMIT_NOFILE, &usual);
    rlimit tight = usual;
    tight.rlim_cur = static_cast<rlim_t>(fd) + 1;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = *platform::instance::SocketPath(kName);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    bool accepted = listener->WaitForOpenConnections(1, 50);
    setrlimit(RLIMIT_NOFILE, &usual);
    ASSERT_TRUE(connected);
    EXPECT_FALSE(accepted);

    platform::instance::Request request{platform::instance::kRequestMagic, kActivate};
    ASSERT_EQ(send(fd, &request, sizeof(request), MSG_NOSIGNAL),
              static_cast<ssize_t>(sizeof(request)));
    ServeNext(*listener);
    platform::instance::Answer answer{};
    EXPECT_EQ(recv(fd, &answer, sizeof(answer), MSG_WAITALL), static_cast<ssize_t>(sizeof(answer)));
    EXPECT_EQ(answer.result, 77);
    close(fd);
    std::vector<std::string> lines = harness.TakeDebugLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("cannot accept"), std::string::npos) << lines[0];
}

TEST_F(InstanceTest, RefusedRequestsGetNoAnswer) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();

    auto answer = SendFromSecond(kOther);

    EXPECT_EQ(answer.get(), std::nullopt);
    EXPECT_FALSE(listener->WaitForHandedOver(1, 0));
    harness.PumpUntilIdle();
    EXPECT_EQ(received, 0);
}

TEST_F(InstanceTest, WithoutTheWindowTheAnswerIsZero) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);

    auto answer = SendFromSecond(kActivate);
    ServeNext(*listener);

    EXPECT_EQ(answer.get(), std::optional<LRESULT>(0));
}

TEST_F(InstanceTest, NobodyListening) {
    EXPECT_EQ(SendToRunningInstance(kName, kActivate, kWaitMs), std::nullopt);
    // A socket left by an instance that is gone answers nothing either.
    { auto gone = InstanceListener::Listen(kName, kName, {kActivate}); }
    EXPECT_EQ(SendToRunningInstance(kName, kActivate, kWaitMs), std::nullopt);
}

TEST_F(InstanceTest, ListeningReplacesAStaleSocketFile) {
    std::string stale = folder.Path() + "/pacelot/" + "InstanceTestName.sock";
    std::filesystem::create_directories(folder.Path() + "/pacelot");
    std::filesystem::permissions(folder.Path() + "/pacelot", std::filesystem::perms::owner_all);
    std::ofstream(stale) << "left over";

    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();
    auto answer = SendFromSecond(kActivate);
    ServeNext(*listener);
    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
}

TEST_F(InstanceTest, BadNamesAndASecondListenerAreRefused) {
    for (const char16_t* name : {u"", u"..", u"a/b"}) {
        EXPECT_EQ(InstanceListener::Listen(name, kName, {kActivate}), nullptr);
        EXPECT_EQ(SendToRunningInstance(name, kActivate, kWaitMs), std::nullopt);
    }
    auto first = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(InstanceListener::Listen(u"Another", kName, {kActivate}), nullptr);
}

TEST(IsolatedRuntimeFolderTest, NamesAFreshFolderAndRemovesIt) {
    std::string path;
    {
        IsolatedRuntimeFolder folder;
        path = folder.Path();
        ASSERT_FALSE(path.empty());
        EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), path);
        IsolatedRuntimeFolder inner;
        EXPECT_NE(inner.Path(), path);
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
