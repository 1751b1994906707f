// The soft keys' popups from the real bar 101 and menu 102.
#include "ShellFixture.h"

#include "platform/menu/PopupMenu.h"

#include <functional>
#include <string>

namespace shelltest {
namespace {

using platform::menu::OpenPopupItems;
using platform::menu::OpenPopupWindow;

// This button's popup opens on VK_F2, so a test changes its items through this id and then presses
// F2 to see the result. VK_F1 opens the bar's other popup.
constexpr UINT kActionButton = 120;

class PopupTest : public ShellFixture {
protected:
    // The base constructor has already created frame when this initializer runs, so the bar has a
    // parent window to be made for.
    PopupTest() : bar(MakeBar(frame, 101)) {}

    // The bar takes the button's command id in lParam and returns the popup handle as the message
    // result. The popup belongs to the bar and is destroyed with it, so the handle must not
    // outlive the bar.
    HMENU Popup(UINT button) {
        return reinterpret_cast<HMENU>(SendMessageW(bar, SHCMBM_GETSUBMENU, 0, button));
    }
    // Presses the keys one after another, then lets the program's loop run them.
    void Run(std::initializer_list<UINT> keys) {
        // Nothing is pressed here: the steps are queued in the script, and they happen once
        // RunLoop pumps messages.
        auto script = NewScript();
        for (UINT key : keys) {
            script.Press(key);
        }
        // The state is sampled as the last step of the script, while the loop still runs. Sampled
        // after RunLoop, it could not tell a popup closed by the keys from one closed by the end
        // of the loop.
        script.Call([&] { openAtEnd = OpenPopupWindow() != nullptr; });
        RunLoop();
    }

    HWND bar;
    // Set by a script step and read after the loop; it tells whether a popup was still open when
    // the script's keys or taps were done.
    bool openAtEnd = false;
};

TEST_F(PopupTest, KeysChooseItemsAndSendTheirCommandToTheBarsParent) {
    struct Case {
        const char* what;
        std::initializer_list<UINT> keys;
        std::vector<UINT> commands;
    };
    // The highlight starts on the first item. Four downs from there reach the fifth item, 40014,
    // because the separator after the fourth is passed over; six downs cross two separators and
    // reach the seventh, 40078. The first item's command is 0, so an expected {0} means one
    // command with id 0, while {} means that no command was sent.
    const Case cases[] = {
        {"Enter on the first item", {VK_F1, VK_RETURN}, {0}},
        {"down passes over the separator",
         {VK_F1, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN},
         {40014}},
        {"up wraps to the last item", {VK_F1, VK_UP, VK_RETURN}, {40046}},
        {"down over two separators",
         {VK_F1, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN},
         {40078}},
        {"digit 6 is the sixth item, separators not counted", {VK_F1, '6'}, {40004}},
        {"digit 9 is the last item", {VK_F1, '9'}, {40046}},
        {"a digit that names no item does nothing", {VK_F1, '0', VK_ESCAPE}, {}},
        {"Back closes", {VK_F1, VK_ESCAPE}, {}},
        {"Backspace is Back too", {VK_F1, VK_BACK}, {}},
        {"Right turns to the other popup", {VK_F1, VK_RIGHT, VK_RETURN}, {40017}},
        {"Left also turns to the other popup", {VK_F1, VK_LEFT, VK_RETURN}, {40017}},
        {"and back again", {VK_F2, VK_RIGHT, VK_RETURN}, {0}},
        {"the other soft key opens its popup", {VK_F1, VK_F2, '2'}, {40018}},
        {"the same soft key closes", {VK_F1, VK_F1}, {}},
        {"right popup by digit", {VK_F2, '7'}, {40072}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same frame serves all the cases, so commands recorded for the previous case have to
        // be dropped first.
        Forget();
        Run(c.keys);
        EXPECT_EQ(CommandsTo(frame), c.commands);
        EXPECT_FALSE(openAtEnd);
    }
}

// The states are changed before the popup opens, so the test shows that they are read from the
// menu and not from the bar's resources alone. The list counts separators: index 6 is one, and the
// 11 entries include it.
TEST_F(PopupTest, OpensWithTheFirstItemHighlightedAndShowsTheCurrentStates) {
    EnableMenuItem(Popup(kActionButton), 40018, MF_BYCOMMAND | MF_GRAYED);
    CheckMenuItem(Popup(kActionButton), 40017, MF_BYCOMMAND | MF_CHECKED);
    std::vector<platform::menu::PopupItemState> items;
    auto script = NewScript();
    // The items are copied while the popup is open, since OpenPopupItems returns an empty list
    // once Escape has closed it, as the last check confirms.
    script.Press(VK_F2).Call([&] { items = OpenPopupItems(); }).Press(VK_ESCAPE);
    RunLoop();
    ASSERT_EQ(items.size(), 11u);
    EXPECT_EQ(items[0].text, u"Start");
    EXPECT_TRUE(items[0].highlighted);
    EXPECT_TRUE(items[0].checked);
    EXPECT_FALSE(items[1].enabled);
    EXPECT_EQ(items[5].text, u"Start all");
    EXPECT_TRUE(items[6].separator);
    EXPECT_EQ(items[10].text, u"Close tab");
    EXPECT_TRUE(OpenPopupItems().empty());
}

TEST_F(PopupTest, GrayedItemsCannotBeChosen) {
    EnableMenuItem(Popup(kActionButton), 40017, MF_BYCOMMAND | MF_GRAYED);
    // Enter and then digit 1 both aim at the grayed first item. They must neither send a command
    // nor close the popup, or the Down and Enter that follow could not choose the second item,
    // 40018.
    Run({VK_F2, VK_RETURN, '1', VK_DOWN, VK_RETURN});
    EXPECT_EQ(CommandsTo(frame), std::vector<UINT>{40018});
}

TEST_F(PopupTest, ACaptionChangedBySetMenuItemInfoShowsInThePopup) {
    // dwTypeData is a pointer to writable text, so the caption lives in a string of its own and
    // not in a literal.
    std::u16string pause = u"Pause";
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_TYPE;
    info.fType = MFT_STRING;
    info.dwTypeData = pause.data();
    // FALSE makes 40017 a command id and not a position in the popup.
    ASSERT_TRUE(SetMenuItemInfoW(Popup(kActionButton), 40017, FALSE, &info));
    std::u16string shown;
    auto script = NewScript();
    script.Press(VK_F2).Call([&] { shown = OpenPopupItems()[0].text; }).Press(VK_ESCAPE);
    RunLoop();
    EXPECT_EQ(shown, u"Pause");
}

// The bar's top edge is at y 200 and the screen is 176 wide. Both popups therefore end at 200, the
// left one starting at x 0 and the right one ending at x 176.
TEST_F(PopupTest, ThePopupStandsOnTheBarAtItsKeysEdge) {
    RECT left{}, right{};
    auto script = NewScript();
    // One script measures both popups: Right closes the first and opens the second, so each
    // rectangle is taken while its own popup is the open one.
    script.Press(VK_F1)
        .Call([&] { GetWindowRect(OpenPopupWindow(), &left); })
        .Press(VK_RIGHT)
        .Call([&] { GetWindowRect(OpenPopupWindow(), &right); })
        .Press(VK_ESCAPE);
    RunLoop();
    EXPECT_EQ(left.left, 0);
    EXPECT_EQ(left.bottom, 200);
    EXPECT_EQ(right.right, 176);
    EXPECT_EQ(right.bottom, 200);
}

TEST_F(PopupTest, TapsChooseAnItemOrCloseThePopup) {
    // Rows: the border, the four items above the separator (18 each), the separator (7),
    // then "Help".
    auto tapHelp = [&] {
        RECT popup;
        GetWindowRect(OpenPopupWindow(), &popup);
        // The offset is 1 + 72 + 7 + 9 = 89 pixels below the popup's top, where 9 is half a row,
        // so the tap hits the middle of the "Help" row.
        POINT at{popup.left + 30, popup.top + 1 + 4 * 18 + 7 + 9};
        // The events go straight into the screen's input queue, and the loop picks them up after
        // this step. Down and up at one point make a tap.
        harness.Screen().Push({platform::display::InputEvent::Kind::PenDown, 0, 0, at});
        harness.Screen().Push({platform::display::InputEvent::Kind::PenUp, 0, 0, at});
    };
    struct Case {
        const char* what;
        std::function<void(platform::harness::Script&)> taps;
        std::vector<UINT> commands;
    };
    // The bar covers y 200 to 220, so taps at y 210 hit the soft keys: x 10 and 20 the left one, x
    // 150 the right one. The point (170, 30) lies outside the open popup.
    const Case cases[] = {
        {"a tap on an item", [&](auto& script) { script.Tap(10, 210).Call(tapHelp); }, {40014}},
        {"a tap beside the popup", [](auto& script) { script.Tap(10, 210).Tap(170, 30); }, {}},
        {"a tap on the other key",
         [](auto& script) { script.Tap(10, 210).Tap(150, 210).Press('1'); },
         {40017}},
        {"a tap on the same key", [](auto& script) { script.Tap(10, 210).Tap(20, 210); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        auto script = NewScript();
        c.taps(script);
        script.Call([&] { openAtEnd = OpenPopupWindow() != nullptr; });
        RunLoop();
        EXPECT_EQ(CommandsTo(frame), c.commands);
        EXPECT_FALSE(openAtEnd);
    }
}

// The popup belongs to a bar whose parent is the frame, so destroying the frame must take an open
// popup with it. The check is a step of its own, after the one that destroys the window.
TEST_F(PopupTest, TheOwnerGoingAwayClosesThePopup) {
    auto script = NewScript();
    script.Press(VK_F1).Call([&] { DestroyWindow(frame); }).Call([&] {
        openAtEnd = OpenPopupWindow() != nullptr;
    });
    RunLoop();
    EXPECT_FALSE(openAtEnd);
}

TEST_F(PopupTest, AQuitWhileOpenEndsThePopupAndTheProgramsLoop) {
    auto script = NewScript();
    script.Press(VK_F1).Quit(7);
    // RunLoop keeps its MSG to itself, and this test needs the last one. GetMessageW returns 0 for
    // WM_QUIT and leaves the exit code in wParam, so the 7 shows that a quit arriving while the
    // popup was open still reached the outer loop.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    EXPECT_EQ(msg.wParam, 7u);
    EXPECT_EQ(OpenPopupWindow(), nullptr);
}

} // namespace
} // namespace shelltest
