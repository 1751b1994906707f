// The soft-key bar: captions of the foreground window's bar, the soft keys and taps, and
// the Back key overridden.
#include "ShellFixture.h"

#include "platform/shelllib/ShellState.h"

#include <string>
#include <utility>

namespace shelltest {
namespace {

using platform::shelllib::VisibleSoftKeys;

// Index 0 is the left key and index 1 the right one. Without a bar in the foreground both texts
// are empty.
std::pair<std::u16string, std::u16string> Captions() {
    auto keys = VisibleSoftKeys();
    return {keys[0].text, keys[1].text};
}

using Pair = std::pair<std::u16string, std::u16string>;

TEST_F(ShellFixture, TheMainBarShowsItsCaptionsFromTheModule) {
    MakeBar(frame, 101);
    EXPECT_EQ(Captions(), Pair(u"Menu", u"Action"));
    auto tree = harness.Tree();
    const auto* node = platform::harness::FindNode(tree, u"SoftKeyBar");
    ASSERT_NE(node, nullptr);
    // The bar takes up y 200 to 220, which is why taps at y 210 in these tests hit the soft keys.
    EXPECT_EQ(node->rect.top, 200);
    EXPECT_EQ(node->rect.bottom, 220);
    EXPECT_TRUE(node->visible);
}

TEST_F(ShellFixture, TheForegroundWindowsBarShowsAndTheFramesComesBack) {
    MakeBar(frame, 101);
    HWND dialog = MakeWindow(frame);
    MakeBar(dialog, 127);
    EXPECT_EQ(Captions(), Pair(u"Ok", u"Cancel"));
    SetForegroundWindow(frame);
    EXPECT_EQ(Captions(), Pair(u"Menu", u"Action"));
    // The dialog is brought to the front again first, so that destroying it really changes the
    // foreground window and the frame's captions have to come back by themselves.
    SetForegroundWindow(dialog);
    DestroyWindow(dialog);
    EXPECT_EQ(Captions(), Pair(u"Menu", u"Action"));
    // This window has neither a bar nor an owner, so the captions must go empty instead of keeping
    // the frame's.
    HWND lone = MakeWindow();
    EXPECT_EQ(Captions(), Pair(u"", u"")) << "a window without a bar";
    DestroyWindow(lone);
}

// F1 and a tap at x 20 both mean the left key, command 1; F2 and a tap at x 160 mean the right
// key, command 2. The frame has a bar of its own too, so its empty list shows that the foreground
// window alone decides where commands go.
TEST_F(ShellFixture, SoftKeysAndTapsSendTheKeysCommandsToTheForegroundBarsParent) {
    MakeBar(frame, 101);
    HWND dialog = MakeWindow(frame);
    MakeBar(dialog, 127);
    harness.Press(VK_F1);
    harness.Press(VK_F2);
    harness.Tap(20, 210);
    harness.Tap(160, 210);
    EXPECT_EQ(CommandsTo(dialog), (std::vector<UINT>{1, 2, 1, 2}));
    EXPECT_TRUE(CommandsTo(frame).empty());
    EXPECT_TRUE(Messages(WM_KEYDOWN).empty()) << "the soft keys reach no window as keys";
}

// No bar is made here, so F1 is not taken as a soft key and goes to the focused frame like any
// other key.
TEST_F(ShellFixture, AKeyOfAWindowWithoutABarIsAnOrdinaryKey) {
    harness.Press(VK_F1);
    auto keys = Messages(WM_KEYDOWN);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_F1));
}

TEST_F(ShellFixture, AnOverriddenBackKeyArrivesAsHotKeyWithKeyUpOnRelease) {
    HWND bar = MakeBar(frame, 101);
    struct Case {
        const char* what;
        LPARAM flags;
        UINT key;
        std::size_t hotKeys;
        std::size_t keyDowns;
    };
    // The low word of the flags is a mask of the bits to change, the high word their new values: 1
    // for no default, 2 for notify. MAKELPARAM(3, 2) thus clears the first and sets the second, so
    // the window gets both the hot key messages and the ordinary key. A mask of 3 replaces both
    // bits, so no case depends on the one before it.
    const Case cases[] = {
        {"not overridden: a key", 0, VK_ESCAPE, 0, 1},
        {"no default, notify", MAKELPARAM(3, 3), VK_ESCAPE, 2, 0},
        {"Backspace is the Back key", MAKELPARAM(3, 3), VK_BACK, 2, 0},
        {"notify alone keeps the key", MAKELPARAM(3, 2), VK_ESCAPE, 2, 1},
        {"no default alone swallows it", MAKELPARAM(3, 1), VK_ESCAPE, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The override is set for VK_ESCAPE even in the Backspace case, which shows that Backspace
        // is turned into the Back key before the override is looked up.
        SendMessageW(bar, SHCMBM_OVERRIDEKEY, VK_ESCAPE, c.flags);
        Forget();
        harness.Press(c.key);
        auto hotKeys = Messages(WM_HOTKEY);
        ASSERT_EQ(hotKeys.size(), c.hotKeys);
        // Two messages stand for press and release. The low word of lParam holds the modifiers, 0
        // on the press and MOD_KEYUP on the release, and the high word holds the key, which is
        // VK_ESCAPE for Backspace as well.
        if (c.hotKeys == 2) {
            EXPECT_EQ(hotKeys[0].window, frame);
            EXPECT_EQ(hotKeys[0].lParam, MAKELPARAM(0, VK_ESCAPE));
            EXPECT_EQ(hotKeys[1].lParam, MAKELPARAM(MOD_KEYUP, VK_ESCAPE));
        }
        EXPECT_EQ(Messages(WM_KEYDOWN).size(), c.keyDowns);
    }
}

TEST_F(ShellFixture, ADisabledKeyIsGrayAndSendsNothing) {
    MakeBar(frame, 101);
    HWND dialog = MakeWindow(frame);
    HWND bar = MakeBar(dialog, 127);
    // The wParam is the key's command id and not its position: 1 is "Ok", the left key. The low
    // word of lParam is the new state.
    EXPECT_TRUE(SendMessageW(bar, TB_ENABLEBUTTON, 1, MAKELONG(FALSE, 0)));
    EXPECT_FALSE(SendMessageW(bar, TB_ENABLEBUTTON, 99, MAKELONG(FALSE, 0))) << "no such key";
    EXPECT_FALSE(VisibleSoftKeys()[0].enabled);
    EXPECT_TRUE(VisibleSoftKeys()[1].enabled);
    harness.Press(VK_F1);
    harness.Tap(20, 210);
    // Both ways of using the key, by button and by tap, must stay silent. Nothing is forgotten in
    // between, so the single command expected at the end comes from the press after the key was
    // enabled again.
    EXPECT_TRUE(CommandsTo(dialog).empty());
    SendMessageW(bar, TB_ENABLEBUTTON, 1, MAKELONG(TRUE, 0));
    harness.Press(VK_F1);
    EXPECT_EQ(CommandsTo(dialog), (std::vector<UINT>{1}));
}

TEST_F(ShellFixture, TheBarGivesItsKeysPopupsByCommand) {
    HWND bar = MakeBar(frame, 101);
    auto menuPopup = reinterpret_cast<HMENU>(SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 119));
    auto actionPopup = reinterpret_cast<HMENU>(SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 120));
    ASSERT_NE(menuPopup, nullptr);
    ASSERT_NE(actionPopup, nullptr);
    // The count includes the separators, unlike the digits that choose items in an open popup.
    EXPECT_EQ(GetMenuItemCount(menuPopup), 12);
    // CheckMenuItem returns the previous state, or -1 for an item it does not find, so
    // MF_UNCHECKED also proves that 40017 is in this popup.
    EXPECT_EQ(CheckMenuItem(actionPopup, 40017, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    // A command id that is not on the bar gives a null popup.
    EXPECT_EQ(SendMessageW(bar, SHCMBM_GETSUBMENU, 0, 121), 0);
    DestroyWindow(bar);
    // GetMenuItemCount returns -1 for a handle that is no longer a menu.
    EXPECT_EQ(GetMenuItemCount(actionPopup), -1) << "the popups go with the bar";
    EXPECT_EQ(Captions(), Pair(u"", u""));
}

TEST_F(ShellFixture, CreatingABarRefusesBadRequests) {
    SHMENUBARINFO info{};
    info.cbSize = sizeof(info);
    info.hwndParent = frame;
    info.hInstRes = GetModuleHandleW(nullptr);
    struct Case {
        const char* what;
        DWORD size;
        HWND parent;
        UINT bar;
    };
    // The last id is 0x10065, whose low 16 bits are 0x65, or 101. If the id were cut to 16 bits,
    // it would name the existing bar and the call would succeed.
    const Case cases[] = {
        {"a wrong size", 20, frame, 101},
        {"no parent", sizeof(info), nullptr, 101},
        {"a missing bar", sizeof(info), frame, 999},
        {"a bar id out of range", sizeof(info), frame, 0x10065},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One structure serves all the cases, so each sets the three fields afresh; hwndMB must
        // still be null after every refused call.
        info.cbSize = c.size;
        info.hwndParent = c.parent;
        info.nToolBarId = c.bar;
        EXPECT_FALSE(SHCreateMenuBar(&info));
        EXPECT_EQ(info.hwndMB, nullptr);
    }
    EXPECT_FALSE(SHCreateMenuBar(nullptr));
}

} // namespace
} // namespace shelltest
