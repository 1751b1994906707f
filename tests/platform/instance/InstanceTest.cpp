#include "platform/instance/Instance.h"

#include "platform/harness/Harness.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>

namespace {

using platform::harness::Harness;
using platform::instance::InstanceListener;
using platform::instance::IsolatedRuntimeFolder;
using platform::instance::SendToRunningInstance;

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

    // Plays the running instance's loop for one request.
    void ServeOne(InstanceListener& listener) {
        ASSERT_TRUE(listener.WaitForRequest(kWaitMs));
        listener.ServeWaiting();
    }

    IsolatedRuntimeFolder folder;
    Harness harness;
};

TEST_F(InstanceTest, RequestReachesTheWindowOfTheClassInTheForeground) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    HWND other = CreateWindowExW(0, u"STATIC", u"other", WS_VISIBLE, 0, 20, 50, 50, nullptr,
                                 nullptr, nullptr, nullptr);
    HWND target = CreateTarget();
    SetForegroundWindow(other);

    auto answer = SendFromSecond(kActivate);
    ServeOne(*listener);

    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
    EXPECT_EQ(received, 1);
    EXPECT_EQ(GetForegroundWindow(), target);
}

TEST_F(InstanceTest, ThreadTimerServesRequestsInVirtualTime) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();

    auto answer = SendFromSecond(kActivate);
    ASSERT_TRUE(listener->WaitForRequest(kWaitMs));
    harness.Advance(InstanceListener::kServePeriod);

    EXPECT_EQ(answer.get(), std::optional<LRESULT>(77));
    EXPECT_EQ(received, 1);
}

TEST_F(InstanceTest, RefusedRequestsGetNoAnswer) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);
    CreateTarget();

    auto answer = SendFromSecond(kOther);
    ServeOne(*listener);

    EXPECT_EQ(answer.get(), std::nullopt);
    EXPECT_EQ(received, 0);
}

TEST_F(InstanceTest, WithoutTheWindowTheAnswerIsZero) {
    auto listener = InstanceListener::Listen(kName, kName, {kActivate});
    ASSERT_NE(listener, nullptr);

    auto answer = SendFromSecond(kActivate);
    ServeOne(*listener);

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
    ServeOne(*listener);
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
