// Focus, capture and activation, and how keys and the pen reach windows.

#include "TestWindow.h"

#include <gtest/gtest.h>

#include <limits>

namespace platform::window::testing {
namespace {

class FocusAndInput : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared, so windows must come first, then
    // top, then its two children.
    TestWindows windows;
    // The window starts at y 20, below the status bar, so a screen y is 20 more than the client y.
    // On the screen the left child covers x 0 to 80 and the right one x 90 to 170, both y 20 to
    // 100, with a gap of 10 between them.
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    HWND left = windows.Child(top, 1, RECT{0, 0, 80, 80});
    HWND right = windows.Child(top, 2, RECT{90, 0, 170, 80});

    // Creating the windows causes messages of its own. They are delivered and dropped here, so
    // that a test counts only what it causes itself.
    void SetUp() override {
        windows.Harness().PumpUntilIdle();
        windows.ClearLog();
    }
    harness::Harness& Harness() { return windows.Harness(); }
};

TEST_F(FocusAndInput, SetFocusTellsTheOldWindowFirstAndNamesTheOtherOne) {
    SetFocus(left);
    windows.ClearLog();
    // SetFocus returns the window that had the focus before.
    EXPECT_EQ(SetFocus(right), left);
    auto log = windows.Log({WM_KILLFOCUS, WM_SETFOCUS});
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].window, left);
    EXPECT_EQ(log[0].message, static_cast<UINT>(WM_KILLFOCUS));
    // In WM_KILLFOCUS wParam names the window that gains the focus, in WM_SETFOCUS the one that
    // has lost it.
    EXPECT_EQ(reinterpret_cast<HWND>(log[0].wParam), right);
    EXPECT_EQ(log[1].window, right);
    EXPECT_EQ(reinterpret_cast<HWND>(log[1].wParam), left);
    EXPECT_EQ(GetFocus(), right);
}

TEST_F(FocusAndInput, FocusMovesToTheParentOfWindowsDestroyedHiddenOrDisabled) {
    struct Case {
        const char* what;
        std::function<void(HWND)> action;
    };
    std::vector<Case> cases = {
        {"destroyed", [](HWND w) { DestroyWindow(w); }},
        {"hidden", [](HWND w) { ShowWindow(w, SW_HIDE); }},
        {"disabled", [](HWND w) { EnableWindow(w, FALSE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a new child, since the action leaves the previous one destroyed, hidden
        // or disabled.
        HWND victim = windows.Child(top, 9, RECT{0, 90, 10, 100});
        SetFocus(victim);
        c.action(victim);
        EXPECT_EQ(GetFocus(), top);
        // This cleans up after the hidden and the disabled case; in the first case the window is
        // already gone.
        DestroyWindow(victim);
    }
}

TEST_F(FocusAndInput, DisabledWindowsTakeNeitherFocusNorPen) {
    // EnableWindow returns whether the window was disabled before the call, so the same call gives
    // FALSE first and TRUE the second time.
    EXPECT_FALSE(EnableWindow(left, FALSE));
    EXPECT_TRUE(EnableWindow(left, FALSE));
    EXPECT_FALSE(IsWindowEnabled(left));
    EXPECT_EQ(SetFocus(left), nullptr);
    Harness().Tap(10, 30);
    EXPECT_TRUE(windows.Messages(left, {WM_LBUTTONDOWN}).empty());
    EXPECT_EQ(windows.Messages(top, {WM_LBUTTONDOWN}).size(), 1u); // the parent gets it
    EnableWindow(top, FALSE);
    // This point is below both children, so it would go to top itself; the count staying at 1
    // shows that a disabled top-level window gets no pen either.
    Harness().Tap(10, 130);
    EXPECT_EQ(windows.Messages(top, {WM_LBUTTONDOWN}).size(), 1u);
}

TEST_F(FocusAndInput, KeysGoToTheFocusAndTranslateIntoCharactersBeforeTheRelease) {
    SetFocus(right);
    windows.ClearLog();
    Harness().KeyDown('3');
    Harness().KeyUp('3');
    // The character is posted when the key goes down, so WM_CHAR has to arrive between press and
    // release and not after both.
    EXPECT_EQ(windows.Messages(right, {WM_KEYDOWN, WM_CHAR, WM_KEYUP}),
              (std::vector<UINT>{WM_KEYDOWN, WM_CHAR, WM_KEYUP}));
    auto chars = windows.Log({WM_CHAR});
    EXPECT_EQ(chars[0].wParam, static_cast<WPARAM>(u'3'));

    windows.ClearLog();
    Harness().KeyDown('A', u'A');
    EXPECT_EQ(windows.Log({WM_CHAR})[0].wParam, static_cast<WPARAM>(u'A'));
    Harness().Type(u"é");
    // The log has not been cleared since the A, so the typed letter is the second character in it.
    EXPECT_EQ(windows.Log({WM_CHAR})[1].wParam, static_cast<WPARAM>(u'é'));
}

TEST_F(FocusAndInput, AHeldKeyRepeatsWithThePreviousStateBitAndShowsInTheKeyState) {
    SetFocus(left);
    Harness().KeyDown(VK_DOWN);
    EXPECT_TRUE(GetKeyState(VK_DOWN) & 0x8000);
    // A second press without a release in between is what a held key looks like.
    Harness().KeyDown(VK_DOWN);
    Harness().KeyUp(VK_DOWN);
    EXPECT_FALSE(GetKeyState(VK_DOWN) & 0x8000);
    // A key code outside the table must give 0.
    EXPECT_EQ(GetKeyState(-1), 0);
    auto keys = windows.Log({WM_KEYDOWN, WM_KEYUP});
    ASSERT_EQ(keys.size(), 3u);
    // Bit 30 of lParam tells whether the key was already down: clear on the first press, set on
    // the repeat. Bit 31 is set when the key is released.
    EXPECT_EQ(keys[0].lParam & 0x40000000, 0);
    EXPECT_NE(keys[1].lParam & 0x40000000, 0);
    EXPECT_NE(keys[2].lParam & 0x80000000, 0);
}

TEST_F(FocusAndInput, KeysWithoutAFocusGoToTheActiveWindow) {
    // With no focus the active window gets the keys, so they are not lost.
    SetFocus(nullptr);
    Harness().Press(VK_F9);
    EXPECT_EQ(windows.Messages(top, {WM_KEYDOWN, WM_KEYUP}),
              (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
}

TEST_F(FocusAndInput, BackspaceIsTheBackKeyUnlessTheFocusEditsText) {
    SetFocus(left);
    // Asking for characters in answer to WM_GETDLGCODE is what marks a window as one that edits
    // text. The left window gives no such answer, so there Backspace arrives as VK_ESCAPE.
    windows.On(right, WM_GETDLGCODE, [] { return DLGC_WANTCHARS; });
    Harness().Press(VK_BACK);
    SetFocus(right);
    Harness().Press(VK_BACK);
    auto keys = windows.Log({WM_KEYDOWN});
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_ESCAPE));
    EXPECT_EQ(keys[1].wParam, static_cast<WPARAM>(VK_BACK));
}

// Gives the same answer as the handler set on the right window, but as a whole window procedure,
// so that a test can swap it in while the window keeps the focus.
LRESULT CALLBACK EditingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return message == WM_GETDLGCODE ? DLGC_WANTCHARS
                                    : DefWindowProcW(window, message, wParam, lParam);
}

// The screen takes typed text while the focus edits text, following every move of the focus
// and a new procedure of the focus; the focus is asked once, not at every input poll.
TEST_F(FocusAndInput, TextInputFollowsTheFocusAskingItOnce) {
    windows.On(right, WM_GETDLGCODE, [] { return DLGC_WANTCHARS; });
    // Pumps first, so that pending focus changes and input have been dealt with before the
    // screen's setting is read.
    auto accepts = [&] {
        Harness().PumpUntilIdle();
        return Harness().Screen().AcceptsText();
    };
    SetFocus(right);
    EXPECT_TRUE(accepts());
    // The focus has given its answer by now. The tap, the key and the passing time below cause
    // several rounds of input, and none may send WM_GETDLGCODE again.
    windows.ClearLog();
    Harness().Tap(10, 30);
    Harness().Press(VK_F9);
    Harness().Advance(100);
    EXPECT_TRUE(accepts());
    EXPECT_EQ(windows.Messages(right, {WM_GETDLGCODE}).size(), 0u);
    SetFocus(left);
    EXPECT_FALSE(accepts());
    SetFocus(right);
    EXPECT_TRUE(accepts());
    SetFocus(nullptr);
    EXPECT_FALSE(accepts());
    SetFocus(left);
    EXPECT_FALSE(accepts());
    // The focus does not move here; the new procedure alone must make the window be asked again,
    // as it may answer differently.
    SetWindowLongPtrW(left, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditingProcedure));
    EXPECT_TRUE(accepts());
    DestroyWindow(left);
    EXPECT_FALSE(accepts()) << "the focus went to the parent";
}

TEST_F(FocusAndInput, ARegisteredHotKeyArrivesAsHotKeyOnPressAndRelease) {
    SetFocus(left);
    ASSERT_TRUE(RegisterHotKey(top, 4, MOD_KEYUP, VK_ESCAPE));
    // The key is already taken, so it is refused even for another window and another id.
    EXPECT_FALSE(RegisterHotKey(right, 5, 0, VK_ESCAPE));
    Harness().Press(VK_ESCAPE);
    auto hotKeys = windows.Log({WM_HOTKEY, WM_KEYDOWN, WM_KEYUP});
    // The filter includes key messages, so exactly two entries also show that the focused window
    // did not get the key as an ordinary press or release.
    ASSERT_EQ(hotKeys.size(), 2u);
    EXPECT_EQ(hotKeys[0].window, top);
    EXPECT_EQ(hotKeys[0].wParam, 4u);
    EXPECT_EQ(HIWORD(hotKeys[0].lParam), VK_ESCAPE);
    EXPECT_EQ(LOWORD(hotKeys[0].lParam), 0);
    EXPECT_EQ(LOWORD(hotKeys[1].lParam), MOD_KEYUP);
    EXPECT_TRUE(UnregisterHotKey(top, 4));
    // Once the hot key is unregistered, the same key reaches the focus again as a key press.
    Harness().Press(VK_ESCAPE);
    EXPECT_EQ(windows.Messages(left, {WM_KEYDOWN}).size(), 1u);
}

// However far outside the screen a tap is reported, it lands at the screen's edge.
TEST_F(FocusAndInput, APenOutsideTheScreenLandsAtItsEdge) {
    // The extreme values also catch arithmetic that would overflow when an offset is subtracted
    // from the raw position.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // This window covers the full 176 by 220 screen, so the last reachable pixel is (175, 219) and
    // client and screen coordinates are the same in it.
    HWND whole = windows.TopLevel(RECT{0, 0, 176, 220});
    HWND corner = windows.Child(whole, 3, RECT{0, 180, 20, 220});
    windows.Harness().PumpUntilIdle();
    struct Case {
        int x, y;
        HWND window;
        POINT client;
    };
    // A tap far to the left and below lands at screen (0, 219). That is inside the corner child,
    // whose top is at y 180, so its client point is (0, 39).
    for (Case c : {Case{kMin, 30, whole, {0, 30}}, Case{kMax, 30, whole, {175, 30}},
                   Case{kMax, kMax, whole, {175, 219}}, Case{kMin, kMax, corner, {0, 39}},
                   Case{kMin, 219, corner, {0, 39}}}) {
        SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y);
        windows.ClearLog();
        Harness().Tap(c.x, c.y);
        auto downs = windows.Log({WM_LBUTTONDOWN});
        ASSERT_EQ(downs.size(), 1u);
        EXPECT_EQ(downs[0].window, c.window);
        EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), c.client.x);
        EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), c.client.y);
    }
}

TEST_F(FocusAndInput, ThePenGoesToTheWindowUnderItInClientCoordinates) {
    // The right child starts at screen (90, 20), so the tap at (100, 30) is its client point (10,
    // 10).
    Harness().Tap(100, 30);
    auto downs = windows.Log({WM_LBUTTONDOWN, WM_LBUTTONUP});
    ASSERT_EQ(downs.size(), 2u);
    EXPECT_EQ(downs[0].window, right);
    EXPECT_EQ(GET_X_LPARAM(downs[0].lParam), 10);
    EXPECT_EQ(GET_Y_LPARAM(downs[0].lParam), 10);
    // At x 85 the tap falls in the gap between the children, so the parent gets it.
    Harness().Tap(85, 30);
    EXPECT_EQ(windows.Log({WM_LBUTTONDOWN}).back().window, top);
    Harness().Tap(85, 5); // the status bar: no window of ours
    EXPECT_EQ(windows.Log({WM_LBUTTONDOWN}).size(), 2u);
}

TEST_F(FocusAndInput, TheCaptureGetsThePenEverywhereUntilReleased) {
    // The capture is taken while the button-down message is handled and given up on the button-up,
    // the way a control follows a drag.
    windows.On(left, WM_LBUTTONDOWN, [&] {
        SetCapture(left);
        return 0;
    });
    windows.On(left, WM_LBUTTONUP, [&] {
        ReleaseCapture();
        return 0;
    });
    Harness().PenDown(10, 30);
    // The pen is now far outside the left child, yet the child still gets the move. Its origin is
    // at screen (0, 20), so (150, 150) becomes client (150, 130).
    Harness().PenMove(150, 150);
    Harness().PenUp(150, 150);
    auto log = windows.Log({WM_MOUSEMOVE, WM_LBUTTONUP, WM_CAPTURECHANGED});
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].window, left);
    EXPECT_EQ(GET_X_LPARAM(log[0].lParam), 150);
    EXPECT_EQ(GET_Y_LPARAM(log[0].lParam), 130);
    EXPECT_EQ(log[0].wParam, static_cast<WPARAM>(MK_LBUTTON));
    EXPECT_EQ(log[1].window, left);
    EXPECT_EQ(log[2].message, static_cast<UINT>(WM_CAPTURECHANGED));
    // In WM_CAPTURECHANGED lParam names the window that takes the capture; 0 means that it was
    // released and nobody took it.
    EXPECT_EQ(log[2].lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(FocusAndInput, TakingOrDestroyingTheCaptureTellsTheHolder) {
    SetCapture(left);
    // SetCapture returns the previous holder, and that holder is told which window took over.
    EXPECT_EQ(SetCapture(right), left);
    auto changed = windows.Log({WM_CAPTURECHANGED});
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].window, left);
    EXPECT_EQ(reinterpret_cast<HWND>(changed[0].lParam), right);
    DestroyWindow(right);
    EXPECT_EQ(GetCapture(), nullptr);
    // A window that is destroyed while it holds the capture still hears of losing it.
    EXPECT_EQ(windows.Messages(right, {WM_CAPTURECHANGED}).size(), 1u);
}

TEST_F(FocusAndInput, DoubleTapsBecomeDoubleClicksOnlyForClassesThatAskAndInTime) {
    static const char16_t* kName = u"DoubleClicker";
    WNDCLASSW description{};
    description.lpfnWndProc = DefWindowProcW;
    // Windows send double-click messages only to classes registered with this style; for other
    // classes the second tap is an ordinary button-down.
    description.style = CS_DBLCLKS;
    description.lpszClassName = kName;
    ASSERT_NE(RegisterClassW(&description), 0);
    HWND clicker = CreateWindowExW(0, kName, nullptr, WS_CHILD | WS_VISIBLE, 0, 100, 50, 50, top,
                                   nullptr, nullptr, nullptr);
    // The procedure below is a lambda turned into a plain function pointer, which can capture
    // nothing, so the list has to be static. Being static, it also keeps its content when the test
    // is repeated, hence the clear.
    static std::vector<UINT> seen;
    seen.clear();
    SetWindowLongPtrW(clicker, GWLP_WNDPROC,
                      reinterpret_cast<LONG_PTR>(+[](HWND w, UINT m, WPARAM wp, LPARAM lp) {
                          if (m == WM_LBUTTONDOWN || m == WM_LBUTTONDBLCLK) {
                              seen.push_back(m);
                          }
                          return DefWindowProcW(w, m, wp, lp);
                      }));
    Harness().Tap(10, 130);
    // A pixel of difference between two taps still counts as the same place.
    Harness().Tap(11, 131);
    // After 600 the next tap comes too late to be paired, so it starts anew as a button-down; the
    // one that follows after 100 is in time again.
    Harness().Advance(600);
    Harness().Tap(10, 130);
    Harness().Advance(100);
    Harness().Tap(10, 130);
    EXPECT_EQ(seen, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN,
                                       WM_LBUTTONDBLCLK}));
    Harness().Tap(20, 30);
    EXPECT_EQ(windows.Log({WM_LBUTTONDBLCLK}).size(), 0u); // TestWindow does not ask
}

TEST_F(FocusAndInput, ActivationMovesBetweenTopLevelWindowsAndBackWhenOneGoes) {
    // A top-level window that is created visible becomes active at once, without a further call.
    HWND dialog = CreateWindowExW(0, TestWindows::kClassName, u"Dialog", WS_POPUP | WS_VISIBLE, 0,
                                  20, 176, 180, top, nullptr, nullptr, nullptr);
    EXPECT_EQ(GetActiveWindow(), dialog);
    EXPECT_EQ(GetFocus(), dialog); // the default activation handler focuses the window
    auto activations = windows.Log({WM_ACTIVATE});
    // The window that loses activation is told before the one that gains it. The low word of
    // wParam holds the state.
    ASSERT_EQ(activations.size(), 2u);
    EXPECT_EQ(activations[0].window, top);
    EXPECT_EQ(LOWORD(activations[0].wParam), WA_INACTIVE);
    EXPECT_EQ(activations[1].window, dialog);
    EXPECT_EQ(LOWORD(activations[1].wParam), WA_ACTIVE);

    // The dialog was active and is owned by top, so its going away must give activation,
    // foreground and focus back together.
    DestroyWindow(dialog);
    EXPECT_EQ(GetActiveWindow(), top);
    EXPECT_EQ(GetForegroundWindow(), top);
    EXPECT_EQ(GetFocus(), top);
}

TEST_F(FocusAndInput, TheStatusBarNeverTakesActivation) {
    HWND bar = FindWindowW(u"StatusBar", nullptr);
    ASSERT_NE(bar, nullptr);
    // The refusal must also leave the foreground window as it was.
    EXPECT_FALSE(SetForegroundWindow(bar));
    EXPECT_EQ(GetForegroundWindow(), top);
    // GW_HWNDFIRST returns the window highest in the z-order, so getting the bar itself back means
    // that nothing stands in front of it.
    EXPECT_EQ(GetWindow(bar, GW_HWNDFIRST), bar); // topmost: in front of everything
}

} // namespace
} // namespace platform::window::testing
