// List boxes: rows, the selection by message, key and pen, and the one-row spin-box view.

#include "ControlHost.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::controls::testing {
namespace {

// Returns the index of the new row, which the callers compare with the expected position.
LRESULT Add(HWND list, LPCWSTR text) {
    return SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

// LB_GETTEXT takes no buffer size, so rows read through this helper must stay under 32 characters.
std::u16string Row(HWND list, int index) {
    WCHAR buffer[32] = {};
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
    return buffer;
}

TEST(ListBox, KeepsRowsAndASelectionThatFollowsInsertions) {
    ControlHost host;
    HWND list = host.Create(WC_LISTBOXW, WS_BORDER, RECT{0, 0, 100, 60});
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(Add(list, u"Meter"), 0);
    EXPECT_EQ(Add(list, u"Foot"), 1);
    EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 1, 0), 1);
    // Inserting above the selection moves "Foot" from row 1 to row 2, and the selection has to
    // move with it.
    EXPECT_EQ(SendMessageW(list, LB_INSERTSTRING, 0, reinterpret_cast<LPARAM>(u"Inch")), 0);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Row(list, 2), u"Foot");
    EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 2, 0), 4);
    EXPECT_EQ(SendMessageW(list, LB_GETTEXTLEN, 3, 0), LB_ERR);
    // Row 3 is one past the end. The call fails and also clears the selection, as the next line
    // checks.
    EXPECT_EQ(SendMessageW(list, LB_SETCURSEL, 3, 0), LB_ERR);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    // Selects a row again so that deleting it can be seen to clear the selection. LB_DELETESTRING
    // returns the number of rows left, here 2.
    SendMessageW(list, LB_SETCURSEL, 2, 0);
    EXPECT_EQ(SendMessageW(list, LB_DELETESTRING, 2, 0), 2);
    EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), LB_ERR);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 0);
}

TEST(ListBox, KeysAndThePenSelectAndNotifyWithLbsNotifyOnly) {
    // The selection must move the same way under both styles; only the notifications differ.
    for (DWORD style : {DWORD{0}, static_cast<DWORD>(LBS_NOTIFY)}) {
        ControlHost host;
        HWND list = host.Create(WC_LISTBOXW, style, RECT{0, 0, 100, 60}, 5);
        for (LPCWSTR row : {u"a", u"b", u"c"}) {
            Add(list, row);
        }
        SetFocus(list);
        // With nothing selected, Down picks the first row.
        host.Harness().Press(VK_DOWN);
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
        // Right works like Down and goes from 0 to 1, then End goes to 2.
        host.Harness().Press(VK_RIGHT);
        host.Harness().Press(VK_END);
        host.Harness().Press(VK_DOWN); // already on the last row
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 2);
        host.Harness().Press(VK_LEFT);
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 1);
        host.Harness().Tap(5, 20 + 2);
        EXPECT_EQ(SendMessageW(list, LB_GETCURSEL, 0, 0), 0);
        // Down, Right, End, Left and the tap each change the selection, which makes five. The Down
        // pressed on the last row changes nothing and must not notify.
        std::size_t expected = style == LBS_NOTIFY ? 5 : 0;
        EXPECT_EQ(host.notifications.size(), expected) << style;
    }
}

// The text's pixels in a band of rows, counted by their colour.
int InkIn(ControlHost& host, int top, int bottom) {
    // Counts whatever is not white. Columns 2 to 97 leave out two at each side of the 100-pixel
    // list.
    int ink = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 2; x < 98; ++x) {
            ink += host.Harness().Pixel(x, 20 + y) != 0xFFFFFFu;
        }
    }
    return ink;
}

TEST(ListBox, AOneRowListShowsItsSelectedRowAlone) {
    ControlHost host;
    // LBS_NOINTEGRALHEIGHT keeps the height at exactly 16 instead of fitting it to whole rows.
    HWND list = host.Create(WC_LISTBOXW, LBS_NOINTEGRALHEIGHT, RECT{0, 0, 100, 16});
    EXPECT_EQ(InkIn(host, 0, 16), 0);
    Add(list, u"Male");
    Add(list, u"Female");
    host.Harness().PumpUntilIdle();
    EXPECT_EQ(InkIn(host, 0, 16), 0) << "no row shows without a selection";
    SendMessageW(list, LB_SETCURSEL, 1, 0);
    host.Harness().PumpUntilIdle();
    int female = InkIn(host, 0, 16);
    SendMessageW(list, LB_SETCURSEL, 0, 0);
    host.Harness().PumpUntilIdle();
    int male = InkIn(host, 0, 16);
    // "Female" has more letters to draw than "Male", so the ink shows which row is visible without
    // comparing glyphs.
    EXPECT_GT(female, male);
    EXPECT_GT(male, 0);
}

} // namespace
} // namespace platform::controls::testing
