// The header control: items, their rectangles and order, layout, painting, and the pen on
// dividers and items.
#include "ControlParent.h"

#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

namespace platform::commctrl::testing {
namespace {

// Each test starts with three items 54, 58 and 58 wide, so the edges lie at x = 0, 54, 112 and
// 170. The pen positions and rectangles in the tests below are derived from these numbers and have
// to change with them.
class HeaderControl : public ::testing::Test {
protected:
    HeaderControl() {
        Add(0, u"Splits", 54);
        Add(1, u"Time", 58);
        Add(2, u"Delta", 58);
        // Throws away what was recorded during the set-up, so the exact notice counts in the tests
        // cover their own actions only.
        parent.Take();
    }
    // Returns the index the control gave the item, or -1 when it refused the record.
    int Add(int index, const std::u16string& text, int width, int format = HDF_LEFT) {
        // pszText is a pointer to mutable characters, so the text goes through a local copy, which
        // outlives the synchronous SendMessageW.
        std::u16string copy = text;
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
        item.pszText = copy.data();
        item.cxy = width;
        item.fmt = format;
        return static_cast<int>(
            SendMessageW(header, HDM_INSERTITEMW, index, reinterpret_cast<LPARAM>(&item)));
    }
    RECT Rect(int index) {
        RECT rect{};
        SendMessageW(header, HDM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }
    // Lists item indices from left to right: {2, 0, 1} means that item 2 is leftmost. The vector
    // is sized from the item count first, because the control writes one int for each item.
    std::vector<int> Order() {
        std::vector<int> order(
            static_cast<std::size_t>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)));
        SendMessageW(header, HDM_GETORDERARRAY, order.size(),
                     reinterpret_cast<LPARAM>(order.data()));
        return order;
    }
    std::u16string Text(int index) {
        // Zeroed, so a message that writes nothing yields an empty string.
        WCHAR buffer[32] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT;
        item.pszText = buffer;
        item.cchTextMax = 32;
        SendMessageW(header, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
        return buffer;
    }
    // Pen moves along y = 5 of the header.
    void Drag(int fromX, std::initializer_list<int> throughX) {
        parent.Harness().PenDown(fromX, ControlParent::kTop + 5);
        // The pen has to be lifted where it last was; with an empty list that is the starting
        // point.
        int last = fromX;
        for (int x : throughX) {
            parent.Harness().PenMove(x, ControlParent::kTop + 5);
            last = x;
        }
        parent.Harness().PenUp(last, ControlParent::kTop + 5);
    }

    // Must stay ahead of header, whose initialiser calls it: members are initialised in the order
    // of their declaration.
    ControlParent parent;
    HWND header = parent.CreateHeader(HDS_BUTTONS | HDS_DRAGDROP);
};

TEST_F(HeaderControl, ItemsLieSideBySideInTheirOrder) {
    EXPECT_EQ(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0), 3);
    EXPECT_EQ(Rect(1).left, 54);
    // 54 + 58 + 58.
    EXPECT_EQ(Rect(2).right, 170);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2}));
    // Inserting in the middle moves the later items' indices and positions along.
    EXPECT_EQ(Add(1, u"Lap", 20), 1);
    // "Time" moved from index 1 to 2, and its left edge from 54 to 54 + 20 = 74.
    EXPECT_EQ(Text(2), u"Time");
    EXPECT_EQ(Rect(2).left, 74);
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
    // Past the end appends.
    EXPECT_EQ(Add(99, u"Last", 5), 4);
    ASSERT_TRUE(SendMessageW(header, HDM_DELETEITEM, 1, 0));
    EXPECT_EQ(Text(1), u"Time");
    // Five items became four, so the order array has to be renumbered to 0..3 without a gap.
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(SendMessageW(header, HDM_DELETEITEM, 9, 0));
    // A null record gives -1 and not 0, since 0 is a valid index.
    EXPECT_EQ(SendMessageW(header, HDM_INSERTITEMW, 0, 0), -1);
    EXPECT_FALSE(SendMessageW(header, HDM_GETITEMW, 7, 0));
}

TEST_F(HeaderControl, SetItemNotifiesAndCanBeRefused) {
    HDITEMW item{};
    item.mask = HDI_WIDTH;
    item.cxy = 80;
    ASSERT_TRUE(SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
    std::vector<Notice> notices = parent.Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].code, HDN_ITEMCHANGINGW);
    EXPECT_EQ(notices[1].code, HDN_ITEMCHANGEDW);
    EXPECT_EQ(notices[1].headerItem, 1);
    EXPECT_EQ(notices[1].headerWidth, 80);
    // Item 1 still starts at 54 and is now 80 wide, so item 2 begins at 134.
    EXPECT_EQ(Rect(2).left, 134);

    // A nonzero answer to the "changing" notice refuses the change: the width stays 80 and does
    // not become 10.
    parent.SetAnswer([](NMHDR& nm) { return nm.code == HDN_ITEMCHANGINGW ? 1 : 0; });
    item.cxy = 10;
    EXPECT_FALSE(SendMessageW(header, HDM_SETITEMW, 1, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(Rect(1).right - Rect(1).left, 80);
}

TEST_F(HeaderControl, OrderArraysMustBePermutations) {
    int order[] = {2, 0, 1};
    ASSERT_TRUE(SendMessageW(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(order)));
    // Item 2 comes first and is 58 wide, so item 0 starts at 58.
    EXPECT_EQ(Rect(2).left, 0);
    EXPECT_EQ(Rect(0).left, 58);
    EXPECT_EQ(SendMessageW(header, HDM_ORDERTOINDEX, 0, 0), 2);
    HDITEMW item{};
    item.mask = HDI_ORDER;
    SendMessageW(header, HDM_GETITEMW, 1, reinterpret_cast<LPARAM>(&item));
    // iOrder is the inverse of the order array: item 1 stands at position 2.
    EXPECT_EQ(item.iOrder, 2);
    // Index 0 comes twice and 2 is absent, so this is no permutation. The next call fails for
    // another reason: its count of 2 does not match the three items. Neither may disturb the order
    // set above.
    int repeated[] = {0, 0, 1};
    EXPECT_FALSE(SendMessageW(header, HDM_SETORDERARRAY, 3, reinterpret_cast<LPARAM>(repeated)));
    EXPECT_FALSE(SendMessageW(header, HDM_SETORDERARRAY, 2, reinterpret_cast<LPARAM>(order)));
    EXPECT_EQ(Order(), (std::vector<int>{2, 0, 1}));
}

TEST_F(HeaderControl, LayoutTakesTheTopOfTheRectangle) {
    RECT area{0, 10, 150, 90};
    WINDOWPOS position{};
    HDLAYOUT layout{&area, &position};
    ASSERT_TRUE(SendMessageW(header, HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout)));
    EXPECT_EQ(position.hwnd, header);
    EXPECT_EQ(position.y, 10);
    EXPECT_EQ(position.cx, 150);
    EXPECT_GT(position.cy, 0);
    // The header claims a strip at the top, and what is left of the rectangle starts right below
    // it. The caller's RECT is changed in place.
    EXPECT_EQ(area.top, 10 + position.cy);
    EXPECT_EQ(position.flags, static_cast<UINT>(SWP_NOZORDER | SWP_NOACTIVATE));
    EXPECT_FALSE(SendMessageW(header, HDM_LAYOUT, 0, 0));
}

TEST_F(HeaderControl, DraggingADividerResizesItsItem) {
    // x = 54 is the divider between items 0 and 1. Item 0 starts at 0, so its width follows the
    // pen's x: 60, then 70, with one change notice for each move.
    Drag(54, {60, 70});
    std::vector<Notice> notices = parent.Take();
    std::vector<int> changedWidths;
    for (const Notice& notice : notices) {
        if (notice.code == HDN_ITEMCHANGEDW) {
            EXPECT_EQ(notice.headerItem, 0);
            EXPECT_EQ(notice.headerMask, static_cast<UINT>(HDI_WIDTH));
            changedWidths.push_back(notice.headerWidth);
        }
    }
    // The width changes are bracketed by the track notices, which is why the loop above filters by
    // code.
    EXPECT_EQ(notices.front().code, HDN_BEGINTRACKW);
    EXPECT_EQ(notices.back().code, HDN_ENDTRACKW);
    EXPECT_EQ(changedWidths, (std::vector<int>{60, 70}));
    EXPECT_EQ(Rect(1).left, 70);

    // Narrower than nothing stops at 0; a refused track changes nothing.
    Drag(70, {-20});
    // Item 1 now spans 0 to 58, so its right divider is at 58, where the next drag starts.
    EXPECT_EQ(Rect(1).left, 0);
    parent.SetAnswer([](NMHDR& nm) { return nm.code == HDN_BEGINTRACKW ? 1 : 0; });
    // Drops the notices of the drag to 0, so only the refused track is left to compare.
    parent.Take();
    Drag(58, {90});
    EXPECT_EQ(Rect(1).right, 58);
    EXPECT_EQ(parent.TakeCodes(), std::vector<UINT>{HDN_BEGINTRACKW});
}

TEST_F(HeaderControl, DraggingAnItemReordersUnlessRefused) {
    // x = 80 is well inside item 1 (54 to 112), away from the dividers, so the pen picks up the
    // item instead of resizing it. 150 lies in item 2 (112 to 170).
    Drag(80, {100, 150}); // "Time" onto "Delta"
    std::vector<Notice> notices = parent.Take();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].code, HDN_BEGINDRAG);
    EXPECT_EQ(notices[0].headerItem, 1);
    EXPECT_EQ(notices[1].code, HDN_ENDDRAG);
    // The end notice carries the position the item is about to take, here the last of 0..2.
    EXPECT_EQ(notices[1].headerOrder, 2);
    EXPECT_EQ(Order(), (std::vector<int>{0, 2, 1}));

    struct Case {
        UINT refused;
        std::vector<UINT> codes;
    };
    // Refusing the start ends the matter with one notice; refusing the end still shows both, but
    // the order stays as it was.
    const Case cases[] = {{HDN_BEGINDRAG, {HDN_BEGINDRAG}},
                          {HDN_ENDDRAG, {HDN_BEGINDRAG, HDN_ENDDRAG}}};
    for (const Case& c : cases) {
        parent.SetAnswer([&](NMHDR& nm) { return nm.code == c.refused ? 1 : 0; });
        // After the first drag "Time" is the rightmost item and spans 112 to 170, so 150 hits it.
        // Both cases start from the same order because neither drag takes effect.
        Drag(150, {100, 10}); // "Time" onto "Splits"
        EXPECT_EQ(parent.TakeCodes(), c.codes);
        EXPECT_EQ(Order(), (std::vector<int>{0, 2, 1}));
    }
}

TEST_F(HeaderControl, ATapWithoutMovingClicksTheItem) {
    parent.Harness().Tap(100, ControlParent::kTop + 5);
    std::vector<Notice> notices = parent.Take();
    // Exactly one notice: a press without movement must start neither a track nor a drag.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].code, HDN_ITEMCLICKW);
    EXPECT_EQ(notices[0].headerItem, 1);
}

TEST_F(HeaderControl, ItemsPaintTheirTextOrAskTheParent) {
    // Looks for one pixel in the button text colour inside the item. A COLORREF keeps red in its
    // low byte while Pixel gives red in the high one, hence the reshuffle.
    auto hasText = [&](int index) {
        RECT rect = Rect(index);
        COLORREF colour = GetSysColor(COLOR_BTNTEXT);
        std::uint32_t text =
            (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        // The margin of 2 keeps the item's edges out of the search, so that a border is not taken
        // for text.
        for (int y = rect.top + 2; y < rect.bottom - 2; ++y) {
            for (int x = rect.left + 2; x < rect.right - 2; ++x) {
                if (parent.Harness().Pixel(x, ControlParent::kTop + y) == text) {
                    return true;
                }
            }
        }
        return false;
    };
    // Painting happens while messages are pumped, so pixels can be read only after this.
    parent.Harness().PumpUntilIdle();
    EXPECT_TRUE(hasText(0));
    EXPECT_TRUE(hasText(2));

    HDITEMW item{};
    // The text is not in the mask and stays stored; the owner-draw format alone stops the control
    // from painting it.
    item.mask = HDI_FORMAT | HDI_LPARAM;
    item.fmt = HDF_OWNERDRAW;
    item.lParam = 77;
    SendMessageW(header, HDM_SETITEMW, 2, reinterpret_cast<LPARAM>(&item));
    parent.Harness().PumpUntilIdle();
    EXPECT_FALSE(hasText(2));
    ASSERT_FALSE(parent.Drawn().empty());
    const DRAWITEMSTRUCT& drawn = parent.Drawn().back();
    EXPECT_EQ(drawn.CtlType, static_cast<UINT>(ODT_HEADER));
    EXPECT_EQ(drawn.itemID, 2u);
    EXPECT_EQ(drawn.itemAction, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(drawn.itemData, 77u);
    // 54 + 58, the left edge of item 2.
    EXPECT_EQ(drawn.rcItem.left, 112);
}

} // namespace
} // namespace platform::commctrl::testing
