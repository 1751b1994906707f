// Creating and destroying windows, and what a destroyed window leaves behind.

#include "TestWindow.h"

#include <gtest/gtest.h>

namespace platform::window::testing {
namespace {

// Follows windows from creation to destruction: the messages sent on the way, refused creation,
// destruction from inside a handler, dead handles, and the data tied to a window or class. Tests
// make their own windows through the fixture's TestWindows, which logs what the window procedure
// receives and runs the reactions a test registers for a message. A test then compares that log,
// the return values and the last error with what it expects.
constexpr UINT kPing = WM_USER + 10;

class Lifetime : public ::testing::Test {
protected:
    TestWindows windows;
};

TEST_F(Lifetime, CreationSendsNcCreateCreateSizeAndMoveWithTheCreateRecord) {
    std::u16string seenName;
    LPVOID seenParam = nullptr;
    windows.React([&](HWND, UINT message, WPARAM, LPARAM lParam, LRESULT&) {
        if (message == WM_CREATE) {
            // The record belongs to the creation call, so the name is copied out while the message
            // is being handled. The parameter is kept as a bare pointer, since only its identity
            // is compared.
            auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            seenName = create->lpszName;
            seenParam = create->lpCreateParams;
        }
        return false;
    });
    int param = 0;
    HWND window = CreateWindowExW(0, TestWindows::kClassName, u"Named", WS_POPUP, 3, 4, 50, 60,
                                  nullptr, nullptr, nullptr, &param);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(windows.Messages(window, {WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE}));
    EXPECT_EQ(seenName, u"Named");
    EXPECT_EQ(seenParam, &param);
    auto size = windows.Log({WM_SIZE}).back().lParam;
    EXPECT_EQ(LOWORD(size), 50);
    EXPECT_EQ(HIWORD(size), 60);
}

TEST_F(Lifetime, RefusedCreationGivesNoWindow) {
    for (UINT refused : {static_cast<UINT>(WM_NCCREATE), static_cast<UINT>(WM_CREATE)}) {
        SCOPED_TRACE(refused);
        TestWindows fresh;
        // The two messages refuse differently: WM_NCCREATE with 0, WM_CREATE with -1, while 0 from
        // WM_CREATE would let creation go on. The reaction is registered under a null window
        // because no handle exists yet.
        fresh.On(nullptr, refused, [&] { return refused == WM_CREATE ? -1 : 0; });
        HWND window = fresh.TopLevel();
        EXPECT_EQ(window, nullptr);
        EXPECT_TRUE(fresh.Harness().Tree().size() <= 1u); // at most the status bar
    }
}

TEST_F(Lifetime, CreationFailsCleanlyForAnUnknownClassOrAChildWithoutParent) {
    // Cleared so that an error left by an earlier call cannot pass for this one. The child case
    // below expects a different code, so it needs no second reset.
    SetLastError(0);
    EXPECT_EQ(CreateWindowExW(0, u"NoSuchClass", nullptr, 0, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                              nullptr),
              nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANNOT_FIND_WND_CLASS));
    EXPECT_EQ(windows.Child(nullptr, 1, RECT{0, 0, 1, 1}), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_TLW_WITH_WSCHILD));
}

TEST_F(Lifetime, DestroySendsDestroyParentFirstAndNcDestroyChildFirst) {
    HWND top = windows.TopLevel();
    HWND child = windows.Child(top, 1, RECT{0, 0, 10, 10});
    windows.ClearLog();
    EXPECT_TRUE(DestroyWindow(top));
    auto log = windows.Log({WM_DESTROY, WM_NCDESTROY});
    // The order is top WM_DESTROY, child WM_DESTROY, child WM_NCDESTROY, top WM_NCDESTROY. A
    // parent can thus still reach its children in WM_DESTROY, and they are finished before its own
    // last message.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].window, top);
    EXPECT_EQ(log[0].message, static_cast<UINT>(WM_DESTROY));
    EXPECT_EQ(log[1].window, child);
    EXPECT_EQ(log[2].window, child);
    EXPECT_EQ(log[2].message, static_cast<UINT>(WM_NCDESTROY));
    EXPECT_EQ(log[3].window, top);
    EXPECT_FALSE(IsWindow(top));
    EXPECT_FALSE(IsWindow(child));
}

TEST_F(Lifetime, AProcedureMayDestroyItsOwnWindowWhileHandlingAMessage) {
    HWND top = windows.TopLevel();
    HWND child = windows.Child(top, 1, RECT{0, 0, 10, 10});
    windows.On(child, kPing, [&] {
        DestroyWindow(child);
        // The window is gone but the procedure still runs; asking about it is safe.
        EXPECT_FALSE(IsWindow(child));
        EXPECT_EQ(GetParent(child), nullptr);
        return 5;
    });
    PostMessageW(child, kPing, 0, 0);
    // Both messages are queued before either is handled, so this one is still waiting when the
    // first destroys its window.
    PostMessageW(child, kPing, 0, 0);
    windows.Harness().PumpUntilIdle();
    EXPECT_EQ(windows.Messages(child, {kPing}).size(), 1u); // the second was purged
    EXPECT_EQ(GetWindow(top, GW_CHILD), nullptr);
}

TEST_F(Lifetime, DestroyingFromWithinDestroyIsHarmless) {
    HWND top = windows.TopLevel();
    windows.On(top, WM_DESTROY, [&] {
        // A nested call on a window already being destroyed reports success but sends no second
        // WM_DESTROY. If it did, this reaction would call itself without end. Once the outer call
        // has finished, the handle is dead and the same call fails.
        EXPECT_TRUE(DestroyWindow(top));
        return 0;
    });
    EXPECT_TRUE(DestroyWindow(top));
    EXPECT_EQ(windows.Messages(top, {WM_DESTROY}).size(), 1u);
    EXPECT_FALSE(DestroyWindow(top));
}

TEST_F(Lifetime, StaleHandlesStayInvalidAfterNewWindowsAreMade) {
    HWND first = windows.TopLevel();
    DestroyWindow(first);
    // Repeated creation and destruction invites reuse of the freed handle, which would make the
    // stale one refer to a stranger's window.
    for (int i = 0; i < 100; ++i) {
        HWND next = windows.TopLevel();
        ASSERT_NE(next, first);
        DestroyWindow(next);
    }
    EXPECT_FALSE(IsWindow(first));
    // ShowWindow also returns FALSE for a valid window that was hidden, so the last error is what
    // tells the two apart.
    SetLastError(0);
    EXPECT_FALSE(ShowWindow(first, SW_SHOW));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
}

TEST_F(Lifetime, CloseDestroysByDefaultAndOwnedWindowsGoWithTheirOwner) {
    HWND owner = windows.TopLevel();
    HWND owned = CreateWindowExW(0, TestWindows::kClassName, u"Owned", WS_POPUP | WS_VISIBLE, 0, 20,
                                 50, 50, owner, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    // For an owned popup GetParent gives the owner, although the popup is not its child.
    EXPECT_EQ(GetParent(owned), owner);
    PostMessageW(owner, WM_CLOSE, 0, 0);
    windows.Harness().PumpUntilIdle();
    EXPECT_FALSE(IsWindow(owner));
    EXPECT_FALSE(IsWindow(owned));
}

TEST_F(Lifetime, SubclassingChainsToThePreviousProcedure) {
    // Static so that the captureless lambda below, which must convert to a plain window procedure,
    // can reach them.
    static WNDPROC previous = nullptr;
    static std::vector<UINT> seen;
    seen.clear();
    HWND top = windows.TopLevel();
    auto subclass = [](HWND window, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message == kPing) {
            seen.push_back(message);
            return 1 + CallWindowProcW(previous, window, message, wParam, lParam);
        }
        return CallWindowProcW(previous, window, message, wParam, lParam);
    };
    // Setting the procedure returns the one it replaces, which the subclass needs for passing
    // messages on. The unary plus turns the lambda into a function pointer, as the cast cannot
    // take the lambda itself.
    previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(+subclass)));
    windows.On(top, kPing, [] { return 10; });
    // The reaction in the original procedure returns 10 and the subclass adds 1. After the
    // procedure is put back, the same message gives the bare 10.
    EXPECT_EQ(SendMessageW(top, kPing, 0, 0), 11);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(windows.Messages(top, {kPing}).size(), 1u);
    SetWindowLongPtrW(top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    EXPECT_EQ(SendMessageW(top, kPing, 0, 0), 10);
}

TEST_F(Lifetime, WindowDataSlotsAndExtraBytes) {
    HWND top = windows.TopLevel();
    HWND child = windows.Child(top, 42, RECT{0, 0, 5, 5});
    SetWindowLongPtrW(top, GWLP_USERDATA, 0x1234);
    EXPECT_EQ(GetWindowLongPtrW(top, GWLP_USERDATA), 0x1234);
    // The window has room for two pointer-sized slots, at offsets 0 and sizeof(LONG_PTR). Setting
    // one returns its former value, here 0. Reading both back afterwards shows that they do not
    // overlap.
    EXPECT_EQ(SetWindowLongPtrW(top, DWLP_MSGRESULT, 77), 0);
    EXPECT_EQ(SetWindowLongPtrW(top, static_cast<int>(sizeof(LONG_PTR)), 88), 0);
    EXPECT_EQ(GetWindowLongPtrW(top, DWLP_MSGRESULT), 77);
    EXPECT_EQ(GetWindowLongPtrW(top, static_cast<int>(sizeof(LONG_PTR))), 88);
    EXPECT_EQ(GetWindowLongPtrW(child, GWLP_ID), 42);
    EXPECT_EQ(GetDlgCtrlID(child), 42);
    EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_CHILD);
    EXPECT_EQ(GetWindowLongPtrW(child, GWLP_HWNDPARENT), reinterpret_cast<LONG_PTR>(top));

    // Beyond the extra bytes: nothing is written and the error says why.
    for (int index : {2 * static_cast<int>(sizeof(LONG_PTR)), 12, 1000}) {
        SetLastError(0);
        EXPECT_EQ(SetWindowLongPtrW(top, index, 5), 0) << index;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX)) << index;
    }
    SetLastError(0);
    EXPECT_EQ(GetWindowLongPtrW(top, -99), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_INDEX));
}

TEST_F(Lifetime, PropertiesAreNamedIgnoringCaseAndCanBeRemoved) {
    HWND top = windows.TopLevel();
    int object = 0;
    EXPECT_TRUE(SetPropW(top, u"Owner", &object));
    EXPECT_EQ(GetPropW(top, u"OWNER"), &object);
    // A name may also be a number packed into the pointer, which must be compared as it is and not
    // read as text.
    EXPECT_TRUE(SetPropW(top, MAKEINTRESOURCEW(0xC123), &top));
    EXPECT_EQ(GetPropW(top, MAKEINTRESOURCEW(0xC123)), &top);
    EXPECT_EQ(GetPropW(top, u"Other"), nullptr);
    EXPECT_EQ(RemovePropW(top, u"owner"), &object);
    EXPECT_EQ(GetPropW(top, u"Owner"), nullptr);
    EXPECT_EQ(RemovePropW(top, u"Owner"), nullptr);
    EXPECT_FALSE(SetPropW(top, nullptr, &object));
    DestroyWindow(top);
    EXPECT_EQ(GetPropW(top, MAKEINTRESOURCEW(0xC123)), nullptr);
}

TEST_F(Lifetime, WindowTextGoesThroughTheTextMessages) {
    HWND top = windows.TopLevel();
    EXPECT_TRUE(SetWindowTextW(top, u"Stopwatch"));
    EXPECT_EQ(GetWindowTextLengthW(top), 9);
    WCHAR buffer[5];
    // The buffer size includes the terminator, so 5 leaves room for four characters of the nine.
    EXPECT_EQ(GetWindowTextW(top, buffer, 5), 4);
    EXPECT_EQ(std::u16string(buffer), u"Stop");
    EXPECT_EQ(GetWindowTextW(top, buffer, 0), 0);
    // There is a single WM_GETTEXT for two reads: the call with a size of 0 returns without asking
    // the window.
    EXPECT_EQ(windows.Messages(top, {WM_SETTEXT, WM_GETTEXT, WM_GETTEXTLENGTH}),
              (std::vector<UINT>{WM_SETTEXT, WM_GETTEXTLENGTH, WM_GETTEXT}));
    SetWindowTextW(top, nullptr);
    EXPECT_EQ(GetWindowTextLengthW(top), 0);
}

TEST_F(Lifetime, ClassesAreFoundByNameIgnoringCaseAndRefuseDuplicates) {
    WNDCLASSW info{};
    ASSERT_TRUE(GetClassInfoW(nullptr, u"testwindow", &info));
    // The class reports the spelling it was registered with, not the one used to look it up.
    EXPECT_EQ(std::u16string(info.lpszClassName), u"TestWindow");
    SetLastError(0);
    EXPECT_EQ(RegisterClassW(&info), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
    HWND top = windows.TopLevel();
    // A class cannot be removed while a window of it exists, so the same request succeeds only
    // after the window is destroyed.
    EXPECT_FALSE(UnregisterClassW(u"TestWindow", nullptr));
    WCHAR name[32];
    EXPECT_EQ(GetClassNameW(top, name, 32), 10);
    DestroyWindow(top);
    EXPECT_TRUE(UnregisterClassW(u"TESTWINDOW", nullptr));
    EXPECT_FALSE(GetClassInfoW(nullptr, u"TestWindow", &info));
}

} // namespace
} // namespace platform::window::testing
