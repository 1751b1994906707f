// The edit control through the window manager: typing, Backspace as key and character,
// ES_NUMBER, the selection messages, EN_CHANGE, and its colours.

#include "ControlHost.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::controls::testing {
namespace {

// The buffer holds 63 characters and the terminator; longer text would come back cut off.
std::u16string TextOf(HWND window) {
    WCHAR buffer[64] = {};
    GetWindowTextW(window, buffer, 64);
    return buffer;
}

class EditTest : public ::testing::Test {
protected:
    // Returns a focused edit with id 7, with pending messages already handled, so typed input goes
    // straight to it.
    HWND Edit(DWORD style = WS_BORDER) {
        HWND edit = host.Create(WC_EDITW, style, RECT{10, 10, 100, 26}, 7);
        SetFocus(edit);
        host.Harness().PumpUntilIdle();
        return edit;
    }
    ControlHost host;
};

TEST_F(EditTest, TypesAtTheCaretAndMovesWithTheArrows) {
    HWND edit = Edit();
    host.Harness().Type(u"acd");
    // Two steps left take the caret from 3 to 1, so "b" lands between "a" and "c".
    host.Harness().Press(VK_LEFT);
    host.Harness().Press(VK_LEFT);
    host.Harness().Type(u"b");
    host.Harness().Press(VK_END);
    host.Harness().Type(u"e");
    EXPECT_EQ(TextOf(edit), u"abcde");
    host.Harness().Press(VK_HOME);
    host.Harness().Press(VK_DELETE);
    EXPECT_EQ(TextOf(edit), u"bcde");
}

TEST_F(EditTest, BackspaceErasesOneCharacterAsKeyAsCharacterAndAsBoth) {
    HWND edit = Edit();
    SetWindowTextW(edit, u"12345");
    SendMessageW(edit, EM_SETSEL, 5, 5);
    // The pump translates the key, so the edit sees the key and then its character.
    host.Harness().Press(VK_BACK);
    EXPECT_EQ(TextOf(edit), u"1234");
    // Sent straight to the window, the key skips the pump's translation and no WM_CHAR follows.
    // The key alone must erase one character.
    SendMessageW(edit, WM_KEYDOWN, VK_BACK, 0);
    EXPECT_EQ(TextOf(edit), u"123");
    // The key-up ends the press, so the character sent next is not taken as the second half of the
    // key already handled, and it erases one more.
    SendMessageW(edit, WM_KEYUP, VK_BACK, 0);
    SendMessageW(edit, WM_CHAR, 0x08, 0);
    EXPECT_EQ(TextOf(edit), u"12");
}

TEST_F(EditTest, ANumberEditRefusesAnythingButDigitsWithABeep) {
    HWND edit = Edit(ES_NUMBER);
    // Beeps are compared with this starting count. Of the six characters typed, "4" and "2" are
    // kept, while "a", "-", the space and "." give four beeps.
    unsigned beeps = host.Harness().Beeps();
    host.Harness().Type(u"4a-2 .");
    EXPECT_EQ(TextOf(edit), u"42");
    EXPECT_EQ(host.Harness().Beeps(), beeps + 4);
    // Program text is not filtered.
    SetWindowTextW(edit, u"-7");
    EXPECT_EQ(TextOf(edit), u"-7");
}

TEST_F(EditTest, SelectionAndLimitMessages) {
    HWND edit = Edit();
    SetWindowTextW(edit, u"hello");
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // Starting both at 9 shows that EM_GETSEL really writes them, since neither expected value is
    // 9.
    DWORD start = 9;
    DWORD end = 9;
    LRESULT both = SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 5u);
    EXPECT_EQ(both, MAKELRESULT(0, 5));
    // The whole text is still selected, so typing replaces "hello" instead of adding to it.
    host.Harness().Type(u"x");
    EXPECT_EQ(TextOf(edit), u"x");
    SendMessageW(edit, EM_LIMITTEXT, 2, 0);
    EXPECT_EQ(SendMessageW(edit, EM_GETLIMITTEXT, 0, 0), 2);
    // With "x" present and a limit of 2, "y" fits and "z" is refused.
    host.Harness().Type(u"yz");
    EXPECT_EQ(TextOf(edit), u"xy");
}

TEST_F(EditTest, EveryChangeNotifiesTheParentAndMovesDoNot) {
    HWND edit = Edit();
    // Drops anything recorded while the edit was being created, so that the count covers only the
    // steps below.
    host.notifications.clear();
    SetWindowTextW(edit, u"ab");
    SendMessageW(edit, EM_SETSEL, 2, 2);
    host.Harness().Type(u"c");
    host.Harness().Press(VK_LEFT);
    // The caret stands at 2 in "abc", so this erases "b". It is the third change, after setting
    // the text and typing "c".
    host.Harness().Press(VK_BACK);
    host.Harness().Press(VK_HOME);
    host.Harness().Press(VK_BACK); // nothing before the caret: no change
    EXPECT_EQ(host.notifications,
              (std::vector<Notification>{{7, EN_CHANGE}, {7, EN_CHANGE}, {7, EN_CHANGE}}));
}

TEST_F(EditTest, APenTapPlacesTheCaretBetweenCharacters) {
    HWND edit = Edit();
    SetWindowTextW(edit, u"WWWW");
    // Takes the focus away so that the tap itself has to bring it back.
    SetFocus(nullptr);
    // Screen x = 10 (control) + 2 (margin) + a little over two W.
    HDC dc = GetDC(edit);
    // The width is measured in the system font because the edit was never given another one, so
    // the tap position follows the font's real metrics.
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    SIZE two{};
    GetTextExtentPoint32W(dc, u"WW", 2, &two);
    ReleaseDC(edit, dc);
    host.Harness().Tap(12 + two.cx + 1, 20 + 18);
    EXPECT_EQ(GetFocus(), edit);
    host.Harness().Type(u"|");
    EXPECT_EQ(TextOf(edit), u"WW|WW");
}

TEST_F(EditTest, DrawsOnTheParentsEditColourAndRepaintsOnlyItself) {
    HWND edit = Edit(0);
    host.SetControlColour(RGB(0, 0, 255));
    // Changing the host's colour repaints nothing by itself, so the edit has to be invalidated.
    InvalidateRect(edit, nullptr, TRUE);
    // Empties the record of presented areas, so the later call reports this repaint alone.
    host.Harness().TakePresented();
    host.Harness().PumpUntilIdle();
    EXPECT_EQ(host.Harness().Pixel(95, 20 + 12), 0x0000FFu);
    RECT painted = host.Harness().TakePresented().Bounds();
    // The bounds are in screen coordinates: the edit's rows 10 to 26 plus the host's offset of 20
    // give 30 to 46.
    EXPECT_EQ(painted.left, 10);
    EXPECT_EQ(painted.top, 30);
    EXPECT_EQ(painted.right, 100);
    EXPECT_EQ(painted.bottom, 46);
}

} // namespace
} // namespace platform::controls::testing
