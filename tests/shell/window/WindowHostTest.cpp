/*
 * Follows messages through shell::WindowHost on harness windows: hosts that subclass a plain
 * window, hosts stacked on one window and hosts that create their own, up to the end of either
 * side; the last test covers ReflectNotification. The tests send messages with SendMessageW and
 * read the route from two records, the seen list of a RecordingHost and the shared plainSeen. An
 * answer of 42 means that a host took the message, 7 that it reached the plain window procedure.
 * plainSeen outlives a single test, so the fixture empties it before each one.
 */
#include "shell/window/WindowHost.h"
#include "shell/window/Reflection.h"

#include "platform/harness/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using platform::harness::Harness;

// Records what reaches it and handles only the messages it is told to.
class RecordingHost : public shell::WindowHost {
public:
    std::vector<UINT> seen;
    // No test sends WM_NULL, so a host left at this value records what it gets and declines it.
    UINT handled = WM_NULL;
    int gone = 0;

protected:
    // Records before it decides, so seen also lists declined messages; result is written only when
    // the message is taken.
    bool OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) override {
        seen.push_back(message);
        if (message != handled) {
            return false;
        }
        result = 42;
        return true;
    }
    void OnWindowGone() override { ++gone; }
};

// The procedure of the plain windows that the tests subclass: answers 7 to every message it
// is asked about, so that the test sees whether a message went on to it.
std::vector<UINT> plainSeen;
LRESULT CALLBACK PlainProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Lower messages go to DefWindowProcW unrecorded, so creation and destruction take their usual
    // course and do not clutter plainSeen. Reflected messages start at OCM__BASE, which lies above
    // WM_USER, so they are recorded as well.
    if (message >= WM_USER) {
        plainSeen.push_back(message);
        return 7;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreatePlainWindow(HWND parent = nullptr, int id = 0) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = &PlainProcedure;
    windowClass.lpszClassName = u"PlainTestWindow";
    // The result is ignored on purpose of the repeated calls: registering a name that already
    // exists fails, and the creation below then uses the class that is there.
    RegisterClassW(&windowClass);
    DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_VISIBLE;
    // For a child window the menu parameter carries the control id, hence the cast of id.
    return CreateWindowExW(0, u"PlainTestWindow", u"", style, 0, 0, 50, 50, parent,
                           reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
}

class WindowHostTest : public testing::Test {
protected:
    void SetUp() override { plainSeen.clear(); }
    // As a member of the fixture it outlives the locals of a test body, so hosts declared there
    // end while the harness still exists.
    Harness harness;
};

TEST_F(WindowHostTest, SubclassedWindowOffersEachMessageToTheHostFirst) {
    HWND window = CreatePlainWindow();
    RecordingHost host;
    ASSERT_TRUE(host.Subclass(window));
    host.handled = WM_USER + 1;

    EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), 42);
    EXPECT_EQ(SendMessageW(window, WM_USER + 2, 0, 0), 7);
    // Only the declined message got past the host; WM_USER + 1 stopped there.
    EXPECT_EQ(plainSeen, std::vector<UINT>{WM_USER + 2});
    EXPECT_EQ(shell::WindowHost::FromWindow(window), &host);

    // A bound host cannot take a second window, nor can anyone take no window.
    EXPECT_FALSE(host.Subclass(CreatePlainWindow()));
    RecordingHost other;
    EXPECT_FALSE(other.Subclass(nullptr));
}

// Hosts stack: the last one sees a message first, the others in turn, then the window's own
// procedure; any of them may leave first, in any order, and the rest keep working.
TEST_F(WindowHostTest, StackedHostsSeeMessagesTopFirstAndLeaveInAnyOrder) {
    // Each round builds a new stack and removes another host first: 0 is the bottom one, 1 the
    // middle, 2 the top.
    for (int leavingFirst = 0; leavingFirst < 3; ++leavingFirst) {
        plainSeen.clear();
        HWND window = CreatePlainWindow();
        std::vector<std::unique_ptr<RecordingHost>> hosts;
        for (int i = 0; i < 3; ++i) {
            hosts.push_back(std::make_unique<RecordingHost>());
            ASSERT_TRUE(hosts.back()->Subclass(window));
        }
        EXPECT_EQ(shell::WindowHost::FromWindow(window), hosts[2].get());
        // Only the bottom host takes the message, so it must pass through the two above it and all
        // three record it.
        hosts[0]->handled = WM_USER + 1;
        EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), 42);
        for (const auto& host : hosts) {
            EXPECT_EQ(host->seen.back(), static_cast<UINT>(WM_USER + 1));
        }
        EXPECT_TRUE(plainSeen.empty());

        hosts[static_cast<std::size_t>(leavingFirst)].reset();
        // Without host 0 nobody takes the message and the plain procedure answers 7; with host 1
        // or 2 gone, host 0 is still reached and answers 42.
        EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), leavingFirst == 0 ? 7 : 42)
            << "leaving first: " << leavingFirst;
        // The entry reset above is already null, so this ends the two remaining hosts while the
        // window still lives.
        hosts.clear();
        EXPECT_EQ(shell::WindowHost::FromWindow(window), nullptr);
        EXPECT_EQ(SendMessageW(window, WM_USER + 2, 0, 0), 7);
        DestroyWindow(window);
    }
}

TEST_F(WindowHostTest, StackedHostsAllSeeTheWindowGo) {
    RecordingHost own;
    HWND window = own.CreateHostWindow(nullptr, RECT{0, 20, 50, 50}, WS_VISIBLE);
    // One host created the window and the other subclassed it, so a single DestroyWindow has to
    // end both kinds of binding and tell each host exactly once.
    RecordingHost above;
    ASSERT_TRUE(above.Subclass(window));
    DestroyWindow(window);
    EXPECT_EQ(own.gone, 1);
    EXPECT_EQ(above.gone, 1);
    EXPECT_EQ(own.Window(), nullptr);
    EXPECT_EQ(above.Window(), nullptr);
    EXPECT_EQ(shell::WindowHost::FromWindow(window), nullptr);
}

TEST_F(WindowHostTest, UnsubclassAndTheHostsEndGiveThePreviousProcedureBack) {
    HWND window = CreatePlainWindow();
    {
        RecordingHost host;
        ASSERT_TRUE(host.Subclass(window));
        host.Unsubclass();
        EXPECT_EQ(shell::WindowHost::FromWindow(window), nullptr);
        // Bound again, the host reaches the end of the block without Unsubclass, so this time its
        // destructor has to do the unbinding.
        ASSERT_TRUE(host.Subclass(window));
    }
    // A subclassed window outlives its host, unlike one the host created itself.
    EXPECT_TRUE(IsWindow(window));
    EXPECT_EQ(shell::WindowHost::FromWindow(window), nullptr);
    EXPECT_EQ(SendMessageW(window, WM_USER + 1, 0, 0), 7);
}

TEST_F(WindowHostTest, OwnWindowIsBoundFromItsFirstMessageToItsLast) {
    RecordingHost host;
    HWND window = host.CreateHostWindow(nullptr, RECT{0, 20, 176, 200}, WS_VISIBLE);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(host.Window(), window);
    ASSERT_FALSE(host.seen.empty());
    // WM_NCCREATE is sent during creation, so the host must be bound before CreateHostWindow has a
    // handle to return.
    EXPECT_EQ(host.seen.front(), static_cast<UINT>(WM_NCCREATE));
    EXPECT_NE(std::find(host.seen.begin(), host.seen.end(), WM_CREATE), host.seen.end());

    DestroyWindow(window);
    EXPECT_EQ(host.gone, 1);
    EXPECT_EQ(host.Window(), nullptr);
    EXPECT_EQ(shell::WindowHost::FromWindow(window), nullptr);
}

TEST_F(WindowHostTest, HostThatEndsFirstTakesItsOwnWindowWithIt) {
    // Declared outside the block so that the handle can still be checked once the host is gone.
    HWND window;
    {
        RecordingHost host;
        window = host.CreateHostWindow(nullptr, RECT{0, 20, 176, 200}, WS_VISIBLE);
        ASSERT_NE(window, nullptr);
    }
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(WindowHostTest, GeneratedClassSurvivesAHarnessThatUnregistersIt) {
    {
        RecordingHost host;
        ASSERT_NE(host.CreateHostWindow(nullptr, RECT{0, 20, 176, 200}, 0), nullptr);
    }
    // Starts after one host window has come and gone, so the creation below shows that hosts still
    // get their window when another harness follows an earlier use.
    Harness second;
    RecordingHost host;
    EXPECT_NE(host.CreateHostWindow(nullptr, RECT{0, 20, 176, 200}, 0), nullptr);
}

TEST_F(WindowHostTest, ChildNotificationsGoBackToTheirSender) {
    HWND parent = CreatePlainWindow();
    HWND child = CreatePlainWindow(parent, 1004);
    NMHDR header{child, 1004, 0};
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        bool reflected;
    };
    // The sender is named in different places: lParam holds the child's handle for WM_COMMAND and
    // WM_CTLCOLORSTATIC, and points to a header naming it for WM_NOTIFY. WM_MEASUREITEM gives only
    // the id 1004 in wParam, so the child must be found from the parent by id. In the
    // WM_CTLCOLORDLG case the handle is the parent itself, so there is no child to send to.
    const Case cases[] = {
        {WM_COMMAND, MAKELONG(1004, 0), reinterpret_cast<LPARAM>(child), true},
        {WM_COMMAND, 40017, 0, false}, // a menu command names no control
        {WM_NOTIFY, 1004, reinterpret_cast<LPARAM>(&header), true},
        {WM_MEASUREITEM, 1004, 0, true},
        {WM_MEASUREITEM, 0, 0, false}, // a menu's item
        {WM_CTLCOLORSTATIC, 0, reinterpret_cast<LPARAM>(child), true},
        {WM_CTLCOLORDLG, 0, reinterpret_cast<LPARAM>(parent), false},
        {WM_TIMER, 1, 0, false},
    };
    for (const Case& c : cases) {
        plainSeen.clear();
        LRESULT result = 0;
        EXPECT_EQ(shell::ReflectNotification(parent, c.message, c.wParam, c.lParam, result),
                  c.reflected)
            << "message " << c.message;
        if (c.reflected) {
            // The 7 is the plain procedure's answer to the reflected message, handed back through
            // result.
            EXPECT_EQ(result, 7);
            EXPECT_EQ(plainSeen, std::vector<UINT>{OCM__BASE + c.message});
        }
    }
}

} // namespace
