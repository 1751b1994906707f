// What a tree shows: rows, rectangles, hit tests, scrolling, item height and custom draw.
#include "ControlParent.h"

#include "platform/display/Keys.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <string>

namespace platform::commctrl::testing {
namespace {

// A tree without lines at the root, so root labels start at the left edge. The tests rely on a
// window 176 wide and 100 high. TVS_SHOWSELALWAYS keeps the selection painted without the focus,
// which the colour checks need.
class TreeView : public ::testing::Test {
protected:
    // A tree of `count` root items "r0", "r1", ...
    void Fill(int count) {
        for (int i = 0; i < count; ++i) {
            std::u16string text = u"r";
            for (char digit : std::to_string(i)) {
                text.push_back(static_cast<char16_t>(digit));
            }
            // All items are roots, so the index in items is also the row number and, once
            // scrolled, the scroll position.
            items.push_back(Insert(tree, TVI_ROOT, text));
        }
        // Paints what the insertions damaged, so that later updates come from the test alone.
        parent.Harness().PumpUntilIdle();
    }
    int Height() { return static_cast<int>(SendMessageW(tree, TVM_GETITEMHEIGHT, 0, 0)); }
    HTREEITEM FirstShown() { return Next(tree, TVGN_FIRSTVISIBLE); }

    ControlParent parent;
    HWND tree = parent.CreateTree(TVS_HASBUTTONS | TVS_HASLINES | TVS_SHOWSELALWAYS);
    std::vector<HTREEITEM> items;
};

TEST_F(TreeView, RowsStackFromTheTopAndLabelsStepInByLevel) {
    HTREEITEM root = Insert(tree, TVI_ROOT, u"root");
    HTREEITEM child = Insert(tree, root, u"child");
    Expand(tree, root, TVE_EXPAND);
    int height = Height();
    int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    // The last argument of ItemRect chooses between the whole row (false) and the label (true).
    RECT rootRow = ItemRect(tree, root, false);
    RECT childRow = ItemRect(tree, child, false);
    EXPECT_EQ(rootRow.top, 0);
    EXPECT_EQ(childRow.top, height);
    // A row is as wide as the window, whatever the length of its label.
    EXPECT_EQ(childRow.right, 176);
    RECT rootLabel = ItemRect(tree, root, true);
    RECT childLabel = ItemRect(tree, child, true);
    EXPECT_EQ(childLabel.left - rootLabel.left, indent);
    EXPECT_GT(rootLabel.right, rootLabel.left);
    // A hidden item has no rectangle.
    Expand(tree, root, TVE_COLLAPSE);
    EXPECT_EQ(ItemRect(tree, child, true).left, -1);
}

// An appended child makes the line of its upper sibling go on: the rows from that sibling
// down to the new one are repainted only in their indentation, the new row whole.
TEST_F(TreeView, AppendingAChildRepaintsTheLineAboveAndTheNewRow) {
    HTREEITEM root = Insert(tree, TVI_ROOT, u"root");
    HTREEITEM upper = Insert(tree, root, u"upper");
    HTREEITEM grandchild = Insert(tree, upper, u"grandchild");
    Expand(tree, root, TVE_EXPAND);
    Expand(tree, upper, TVE_EXPAND);
    // Empties the update region; otherwise it would still cover the whole tree and the checks for
    // untouched parts would fail.
    parent.Harness().PumpUntilIdle();
    HTREEITEM added = Insert(tree, root, u"added");
    // GetUpdateRgn fills an existing region, so an empty one has to be made first.
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(tree, update, FALSE);
    // True when the rectangle and the update region share at least one pixel. The probe is
    // overwritten with the intersection and deleted on each call.
    auto meets = [&](const RECT& rect) {
        HRGN probe = CreateRectRgnIndirect(&rect);
        bool met = CombineRgn(probe, probe, update, RGN_AND) != NULLREGION;
        DeleteObject(probe);
        return met;
    };
    int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    // The line from "upper" to "added" passes through the grandchild's row as well, so both rows
    // are damaged in the first indent column and nowhere to the right of it.
    for (HTREEITEM above : {upper, grandchild}) {
        RECT row = ItemRect(tree, above, false);
        EXPECT_TRUE(meets(RECT{indent - 1, row.top, indent, row.bottom}));
        EXPECT_FALSE(meets(RECT{indent, row.top, row.right, row.bottom}));
    }
    EXPECT_FALSE(meets(ItemRect(tree, root, false)));
    RECT row = ItemRect(tree, added, false);
    // The rightmost pixel column stands for the whole row: if it is damaged, more than the
    // indentation is repainted.
    EXPECT_TRUE(meets(RECT{row.right - 1, row.top, row.right, row.bottom}));
    DeleteObject(update);
}

// A label's width is measured once, and again after its text or the tree's font changed.
TEST_F(TreeView, LabelsFollowTheirTextAndTheFont) {
    HTREEITEM item = Insert(tree, TVI_ROOT, u"r");
    auto width = [&] {
        RECT label = ItemRect(tree, item, true);
        return label.right - label.left;
    };
    int shortWidth = width();
    // Asking again without a change must give the same width.
    EXPECT_EQ(width(), shortWidth);
    std::u16string text = u"a much longer label";
    TVITEMW record{};
    record.mask = TVIF_TEXT;
    record.hItem = item;
    record.pszText = text.data();
    SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    int longWidth = width();
    EXPECT_GT(longWidth, shortWidth);
    // A negative height is the height of the characters themselves, here 24 pixels.
    HFONT large = CreateFontW(-24, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_SWISS, u"Nina");
    SendMessageW(tree, WM_SETFONT, reinterpret_cast<WPARAM>(large), FALSE);
    EXPECT_GT(width(), longWidth);
    // Takes the font away from the tree before it is deleted, since the tree does not own it.
    SendMessageW(tree, WM_SETFONT, 0, FALSE);
    DeleteObject(large);
}

TEST_F(TreeView, HitTestNamesThePartOfTheRow) {
    HTREEITEM root = Insert(tree, TVI_ROOT, u"root");
    HTREEITEM child = Insert(tree, root, u"child");
    Expand(tree, root, TVE_EXPAND);
    RECT label = ItemRect(tree, child, true);
    int middle = (label.top + label.bottom) / 2;
    int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    struct Case {
        POINT point;
        UINT flags;
        HTREEITEM item;
    };
    // The third point lies in the column where a button would be, but "child" has no children, so
    // it counts as indent. Two rows do not reach y = 90, so nothing is there, and x = 200 is past
    // the width of 176.
    const Case cases[] = {
        {{label.left + 1, middle}, TVHT_ONITEMLABEL, child},
        {{label.right + 3, middle}, TVHT_ONITEMRIGHT, child},
        {{label.left - indent / 2, middle}, TVHT_ONITEMINDENT, child}, // no grandchildren
        {{2, 1}, TVHT_ONITEMLABEL, root},
        {{5, 90}, TVHT_NOWHERE, nullptr},
        {{5, -1}, TVHT_ABOVE, nullptr},
        {{200, 5}, TVHT_TORIGHT, nullptr},
    };
    for (const Case& c : cases) {
        // The point goes in and the flags come back in the same record; the item is also the
        // result of the message.
        TVHITTESTINFO hit{c.point, 0, nullptr};
        auto found = reinterpret_cast<HTREEITEM>(
            SendMessageW(tree, TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
        EXPECT_EQ(hit.flags, c.flags) << c.point.x << "," << c.point.y;
        EXPECT_EQ(found, c.item) << c.point.x << "," << c.point.y;
    }
}

TEST_F(TreeView, EnsureVisibleScrollsJustEnough) {
    Fill(40);
    int page = static_cast<int>(SendMessageW(tree, TVM_GETVISIBLECOUNT, 0, 0));
    // Counts the rows that fit whole. With rows 16 high, for example, that is 6, and the 4 pixels
    // left do not count.
    ASSERT_EQ(page, 100 / Height());
    EXPECT_NE(GetWindowLongW(tree, GWL_STYLE) & WS_VSCROLL, 0);

    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[20]));
    // Scrolling down stops as soon as item 20 is the last whole row. With a page of 6 the first
    // row is 15, and item 20 lies five rows below the top.
    EXPECT_EQ(FirstShown(), items[21 - page]);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 21 - page);
    EXPECT_EQ(ItemRect(tree, items[20], false).top, (page - 1) * Height());
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[3]));
    // Going up, the item becomes the first row, which is again the shortest way.
    EXPECT_EQ(FirstShown(), items[3]);
    SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(items[4]));
    EXPECT_EQ(FirstShown(), items[3]); // already shown: no scrolling
    SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(items[39]));
    // Item 39 cannot be on top without leaving empty rows below, so the position is held at the
    // last full page.
    EXPECT_EQ(FirstShown(), items[40 - page]); // never past the end
}

TEST_F(TreeView, KeysScrollToKeepTheCaretShown) {
    Fill(30);
    SetFocus(tree);
    int page = static_cast<int>(SendMessageW(tree, TVM_GETVISIBLECOUNT, 0, 0));
    // With no caret yet, the first press only selects item 0. The loop then moves page + 2 rows
    // further.
    parent.Harness().Press(VK_DOWN);
    for (int i = 0; i < page + 2; ++i) {
        parent.Harness().Press(VK_DOWN);
    }
    EXPECT_EQ(Next(tree, TVGN_CARET), items[page + 2]);
    // The caret is on the last whole row, so the first is (page + 2) - (page - 1) = 3.
    EXPECT_EQ(FirstShown(), items[3]);
    parent.Harness().Press(VK_HOME);
    EXPECT_EQ(FirstShown(), items[0]);
    parent.Harness().Press(VK_NEXT);
    // From item 0, a page down goes to the last whole row of the first page.
    EXPECT_EQ(Next(tree, TVGN_CARET), items[page - 1]);
}

TEST_F(TreeView, ScrollBarMessagesMoveTheRows) {
    Fill(30);
    int page = static_cast<int>(SendMessageW(tree, TVM_GETVISIBLECOUNT, 0, 0));
    struct Step {
        int code;
        int top;
    };
    // Each row starts from the position the one before left. A page moves by all whole rows, from
    // 1 to 1 + page, and a line step at either end changes nothing.
    const Step steps[] = {
        {SB_LINEDOWN, 1},       {SB_LINEDOWN, 2},         {SB_LINEUP, 1}, {SB_PAGEDOWN, 1 + page},
        {SB_BOTTOM, 30 - page}, {SB_LINEDOWN, 30 - page}, {SB_TOP, 0},    {SB_LINEUP, 0}};
    for (const Step& step : steps) {
        SendMessageW(tree, WM_VSCROLL, static_cast<WPARAM>(step.code), 0);
        EXPECT_EQ(FirstShown(), items[static_cast<std::size_t>(step.top)]) << step.code;
    }
}

TEST_F(TreeView, CollapsingNearTheEndPullsTheRowsBack) {
    HTREEITEM root = Insert(tree, TVI_ROOT, u"root");
    for (int i = 0; i < 30; ++i) {
        Insert(tree, root, u"child");
    }
    Expand(tree, root, TVE_EXPAND);
    SendMessageW(tree, WM_VSCROLL, SB_BOTTOM, 0);
    ASSERT_NE(FirstShown(), root);
    Expand(tree, root, TVE_COLLAPSE);
    // Of 31 rows one is left. The old scroll position would lie far past it, so it has to go back
    // to 0.
    EXPECT_EQ(FirstShown(), root);
    EXPECT_EQ(GetScrollPos(tree, SB_VERT), 0);
}

// A subclass answers the tree's own WM_MEASUREITEM, as the splits list does.
WNDPROC treeProcedure = nullptr;
// Passes on everything but the measuring, so treeProcedure must be set before the window gets
// another message.
LRESULT CALLBACK MeasuringTree(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_MEASUREITEM) {
        reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 10;
        return TRUE;
    }
    return CallWindowProcW(treeProcedure, window, message, wParam, lParam);
}

TEST_F(TreeView, ItemHeightComesFromTheMeasureAnswerUnlessSet) {
    int fromFont = Height();
    EXPECT_GT(fromFont, 0);
    treeProcedure = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(tree, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(MeasuringTree)));
    SendMessageW(tree, WM_SETFONT, 0, 0); // a new font measures again
    EXPECT_EQ(Height(), 10);
    // The comma operator runs both insertions from left to right and keeps the handle of the
    // second.
    HTREEITEM second = (Insert(tree, TVI_ROOT, u"a"), Insert(tree, TVI_ROOT, u"b"));
    EXPECT_EQ(ItemRect(tree, second, false).top, 10);
    // The message answers with the height that was valid before.
    EXPECT_EQ(SendMessageW(tree, TVM_SETITEMHEIGHT, 14, 0), 10);
    EXPECT_EQ(Height(), 14);
    SendMessageW(tree, WM_SETFONT, 0, 0);
    // A height set by message outlasts a change of font: the subclass would again answer 10, but
    // 14 stays.
    EXPECT_EQ(Height(), 14);
}

// Custom draw: the stages in order, and the answers the tree honours.
class TreeCustomDraw : public TreeView {
protected:
    // Leaves item 1 selected and item 0 on top, with nothing left to paint or to read, so row
    // numbers and item indices agree in the tests below.
    TreeCustomDraw() {
        Fill(30);
        SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(items[1]));
        SendMessageW(tree, TVM_SELECTITEM, TVGN_FIRSTVISIBLE, reinterpret_cast<LPARAM>(items[0]));
        parent.Harness().PumpUntilIdle();
        parent.Take();
    }
    // Paints the whole tree once and returns the custom draw notices of that pass. The answer
    // function must be in place before the call.
    std::vector<Notice> Repaint() {
        InvalidateRect(tree, nullptr, TRUE);
        parent.Harness().PumpUntilIdle();
        return parent.Take({NM_CUSTOMDRAW});
    }
    // The screen pixel at a point of the tree's client area.
    std::uint32_t Pixel(int x, int y) { return parent.Harness().Pixel(x, ControlParent::kTop + y); }
    // Searches the label's place on the screen as it was last painted, so a repaint must come
    // first.
    bool RowHasColour(HTREEITEM item, std::uint32_t colour) {
        RECT label = ItemRect(tree, item, true);
        for (int y = label.top; y < label.bottom; ++y) {
            for (int x = label.left; x < label.right; ++x) {
                if (Pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
    // Moves red from the low byte to the high one to match Pixel: 0x030201 becomes 0x010203.
    static std::uint32_t Rgb(COLORREF colour) {
        return (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    }
};

TEST_F(TreeCustomDraw, StagesComeInOrderForTheShownRowsOnly) {
    parent.SetAnswer([](NMHDR& header) -> LRESULT {
        // The NMHDR is the first member of the larger record, so the cast reaches the rest of it.
        auto& draw = reinterpret_cast<NMCUSTOMDRAW&>(header);
        if (draw.dwDrawStage == CDDS_PREPAINT) {
            // The two flags ask for separate things: a notice for each item, and one after the
            // whole painting. Each item must ask for its own closing notice in turn.
            return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        }
        return draw.dwDrawStage == CDDS_ITEMPREPAINT ? CDRF_NOTIFYPOSTPAINT : CDRF_DODEFAULT;
    });
    std::vector<Notice> stages = Repaint();
    int height = Height();
    // Rounds up: with rows 16 high, 6 fit whole and a seventh shows in part, so (100 + 15) / 16 =
    // 7.
    int rows = (100 + height - 1) / height; // the last row may show in part
    RECT client{};
    GetClientRect(tree, &client);
    // One pair for the whole painting and one for each row; 7 rows give 16 notices.
    ASSERT_EQ(stages.size(), static_cast<std::size_t>(2 + 2 * rows));
    EXPECT_EQ(stages.front().stage, static_cast<DWORD>(CDDS_PREPAINT));
    EXPECT_EQ(stages.back().stage, static_cast<DWORD>(CDDS_POSTPAINT));
    for (int row = 0; row < rows; ++row) {
        const Notice& pre = stages[static_cast<std::size_t>(1 + 2 * row)];
        const Notice& post = stages[static_cast<std::size_t>(2 + 2 * row)];
        EXPECT_EQ(pre.stage, static_cast<DWORD>(CDDS_ITEMPREPAINT));
        EXPECT_EQ(post.stage, static_cast<DWORD>(CDDS_ITEMPOSTPAINT));
        auto item = reinterpret_cast<DWORD_PTR>(items[static_cast<std::size_t>(row)]);
        EXPECT_EQ(pre.drawnItem, item);
        EXPECT_EQ(post.drawnItem, item);
        EXPECT_EQ(pre.drawnRect.top, row * height);
        // The scroll bar takes part of the width, so the right edge is read from the window
        // instead of being written as 176.
        EXPECT_EQ(pre.drawnRect.right, client.right);
        EXPECT_EQ((pre.drawnState & CDIS_SELECTED) != 0, row == 1);
    }
}

TEST_F(TreeCustomDraw, WithoutItemDrawOnlyThePaintStagesCome) {
    parent.SetAnswer([](NMHDR&) -> LRESULT { return CDRF_DODEFAULT; });
    std::vector<Notice> stages = Repaint();
    // No closing notice comes either, as the answer did not ask for it.
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0].stage, static_cast<DWORD>(CDDS_PREPAINT));
}

TEST_F(TreeCustomDraw, SelectionIsDrawnUnlessTheHandlerClearsIt) {
    std::uint32_t highlight = Rgb(GetSysColor(COLOR_HIGHLIGHT));
    std::uint32_t text = Rgb(GetSysColor(COLOR_WINDOWTEXT));
    // No answer has been set yet, so this is the tree's own drawing.
    Repaint();
    EXPECT_TRUE(RowHasColour(items[1], highlight));
    EXPECT_FALSE(RowHasColour(items[2], highlight));
    EXPECT_TRUE(RowHasColour(items[2], text));

    // Cleared selected state: the item is drawn plainly.
    parent.SetAnswer([](NMHDR& header) -> LRESULT {
        auto& draw = reinterpret_cast<NMCUSTOMDRAW&>(header);
        if (draw.dwDrawStage == CDDS_ITEMPREPAINT) {
            // The tree reads the state back from the record after the call, so clearing the bits
            // here changes how it draws the item.
            draw.uItemState &= ~(CDIS_SELECTED | CDIS_FOCUS);
        }
        return draw.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_DODEFAULT;
    });
    Repaint();
    EXPECT_FALSE(RowHasColour(items[1], highlight));
    EXPECT_TRUE(RowHasColour(items[1], text));

    // Skipped items are not drawn at all.
    parent.SetAnswer([](NMHDR& header) -> LRESULT {
        auto& draw = reinterpret_cast<NMCUSTOMDRAW&>(header);
        return draw.dwDrawStage == CDDS_PREPAINT ? CDRF_NOTIFYITEMDRAW : CDRF_SKIPDEFAULT;
    });
    Repaint();
    // Neither the selection's background nor plain text may be left from the pass before, so the
    // rows are erased even though their items are skipped.
    EXPECT_FALSE(RowHasColour(items[1], highlight));
    EXPECT_FALSE(RowHasColour(items[2], text));
}

TEST_F(TreeCustomDraw, AViewportOriginSetAtPrePaintShiftsTheRows) {
    parent.SetAnswer([](NMHDR& header) -> LRESULT {
        auto& draw = reinterpret_cast<NMCUSTOMDRAW&>(header);
        if (draw.dwDrawStage == CDDS_PREPAINT) {
            // Moves all that the tree draws in this pass 100 pixels to the right; the origin
            // belongs to the device context, not to the tree's layout.
            SetViewportOrgEx(draw.hdc, 100, 0, nullptr);
        }
        return CDRF_DODEFAULT;
    });
    std::uint32_t text = Rgb(GetSysColor(COLOR_WINDOWTEXT));
    Repaint();
    EXPECT_FALSE(RowHasColour(items[2], text));
    // ItemRect does not know of the shift and still gives the old place, so the search adds the
    // 100 itself.
    RECT label = ItemRect(tree, items[2], true);
    bool shifted = false;
    for (int y = label.top; y < label.bottom; ++y) {
        for (int x = label.left + 100; x < label.right + 100; ++x) {
            shifted = shifted || Pixel(x, y) == text;
        }
    }
    EXPECT_TRUE(shifted);
}

TEST_F(TreeCustomDraw, InsertingBelowTheWindowRepaintsNothing) {
    // Asks for item notices, so that each painted row can be counted.
    parent.SetAnswer([](NMHDR&) -> LRESULT { return CDRF_NOTIFYITEMDRAW; });
    Insert(tree, TVI_ROOT, u"far below");
    parent.Harness().PumpUntilIdle();
    // Not even the first paint stage comes, so the insertion damaged no part of the window.
    EXPECT_TRUE(parent.Take({NM_CUSTOMDRAW}).empty());
    // Scrolling by one row paints one row.
    SendMessageW(tree, WM_VSCROLL, SB_LINEDOWN, 0);
    parent.Harness().PumpUntilIdle();
    std::size_t itemStages = 0;
    for (const Notice& notice : parent.Take({NM_CUSTOMDRAW})) {
        itemStages += notice.stage == CDDS_ITEMPREPAINT ? 1 : 0;
    }
    // Two are allowed because the bottom row may have been cut off: it is then completed while the
    // next one comes into view. More would mean that rows already shown were drawn again.
    EXPECT_LE(itemStages, 2u);
    EXPECT_GE(itemStages, 1u);
}

} // namespace
} // namespace platform::commctrl::testing
