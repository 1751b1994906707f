/*
 * Tests the splits list as a data structure and as a control. One group inserts nodes and cells,
 * changes columns, and compares the rows the list describes, including requests it must refuse.
 * The other sends scroll messages, taps and pen drags, and checks window positions, column widths
 * and order, and the selected node. Expected coordinates follow from the fixture's layout: columns
 * of 54, 58 and 58 pixels in a list 176 wide, with its top at kListTop.
 */
#include "tests/shell/splits/SplitsListFixture.h"

#include <vector>

namespace splits_test {
namespace {

using shell::TreeListCell;
using shell::TreeListRowState;

// The selected node, or null when there is none.
HTREEITEM Caret(HWND tree) {
    return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
}

TEST_F(SplitsListTest, SeriesAndSplitsFollowEachOtherWithTheirCells) {
    HTREEITEM first = Insert(TVI_ROOT, u"+T1");
    HTREEITEM split1 = Insert(first, u"S1");
    SetText(split1, 1, u"00:01:25");
    HTREEITEM split2 = Insert(first, u"S2");
    SetText(split2, 1, u"00:02:50");
    SetText(split2, 2, u"00:01:25");
    Expand(first);
    HTREEITEM second = Insert(TVI_ROOT, u"+T2");
    Insert(second, u"S1");

    // Each entry holds the depth, one text for each column, and whether the node is expanded. The
    // split under +T2 is expected although its series was never expanded, so the description
    // covers hidden nodes too.
    std::vector<TreeListRowState> expected{
        {0, {u"+T1", u"", u""}, true},
        {1, {u"S1", u"00:01:25", u""}, false},
        {1, {u"S2", u"00:02:50", u"00:01:25"}, false},
        {0, {u"+T2", u"", u""}, false},
        {1, {u"S1", u"", u""}, false},
    };
    EXPECT_EQ(list.DescribeRows(), expected);
    // The list is found from the window it was attached to; a window without a list, such as the
    // page, gives null.
    EXPECT_EQ(shell::CTreeListCtrl::FromContainer(control), &list);
    EXPECT_EQ(shell::CTreeListCtrl::FromContainer(page), nullptr);

    // Collapsing keeps every node and its cells.
    Expand(first, TVE_COLLAPSE);
    expected[0].expanded = false;
    EXPECT_EQ(list.DescribeRows(), expected);
}

TEST_F(SplitsListTest, RowsFollowColumnsAddedAndRemoved) {
    HTREEITEM series = Insert(TVI_ROOT, u"+T1");
    SetText(series, 2, u"delta");
    AddColumn(u"Extra", 40);
    // A row that existed before the column was added gets an empty cell for it.
    EXPECT_EQ(Text(series, 3), u"");
    SetText(series, 3, u"fourth");

    SendMessageW(list.Header(), HDM_DELETEITEM, 1, 0);
    EXPECT_EQ(list.DescribeRows(),
              (std::vector<TreeListRowState>{{0, {u"+T1", u"delta", u"fourth"}, false}}));
    EXPECT_EQ(Text(series, 3), u"<none>");
}

TEST_F(SplitsListTest, NodeInsertedWithoutColumnsHasAnEmptyRow) {
    // Deleting from the last column down keeps the remaining indices valid.
    for (int column = 2; column >= 0; --column) {
        SendMessageW(list.Header(), HDM_DELETEITEM, static_cast<WPARAM>(column), 0);
    }
    HTREEITEM series = Insert(TVI_ROOT, u"+T1");
    ASSERT_NE(series, nullptr);
    EXPECT_EQ(Text(series, 0), u"<none>");
    AddColumn(u"Splits", 54);
    // The column added later brings an empty cell; the text given at insertion does not come back
    // in it.
    EXPECT_EQ(Text(series, 0), u"");
}

TEST_F(SplitsListTest, FailedInsertionMakesNoRow) {
    // A made-up handle that stands for no node of this tree.
    auto unknown = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(0x7777));
    EXPECT_EQ(Insert(unknown, u"orphan"), nullptr);
    EXPECT_TRUE(list.DescribeRows().empty());
}

TEST_F(SplitsListTest, CellRequestsOutsideTheRowsChangeNothing) {
    HTREEITEM series = Insert(TVI_ROOT, u"+T1");
    auto unknown = reinterpret_cast<HTREEITEM>(static_cast<ULONG_PTR>(0x7777));
    struct Case {
        HTREEITEM node;
        int column;
    };
    // With three columns the valid indices are 0 to 2, so -1 and 3 lie just outside either end.
    // The last two cases have a valid column but no such node.
    for (Case bad : {Case{series, -1}, Case{series, 3}, Case{unknown, 0}, Case{nullptr, 0}}) {
        std::u16string text = u"x";
        TreeListCell cell{};
        cell.mask = TLCF_TEXT;
        cell.text = text.data();
        cell.column = bad.column;
        EXPECT_FALSE(list.SetCell(bad.node, cell)) << bad.column;
        EXPECT_FALSE(list.GetCell(bad.node, cell)) << bad.column;
    }
    // The refused writes of "x" must not have reached the one real row.
    EXPECT_EQ(Text(series, 0), u"+T1");
}

TEST_F(SplitsListTest, CellFieldsAreKeptAsTheMaskSays) {
    HTREEITEM split = Insert(TVI_ROOT, u"S1");
    TreeListCell set{};
    set.column = 1;
    set.mask = TLCF_STYLE | TLCF_COLOR | TLCF_DATA | TLCF_FORMAT;
    set.style = TLCS_BOLD | TLCS_ITALIC;
    set.styleMask = TLCS_BOLD | TLCS_ITALIC;
    set.colour = RGB(200, 0, 0);
    set.data = 77;
    set.format = DT_CENTER;
    ASSERT_TRUE(list.SetCell(split, set));
    // Only the bits of the style mask change.
    set.mask = TLCF_STYLE;
    // Bold is outside the mask and stays, italic is in the mask but not in the style and is
    // cleared, and underline is set. Bold and underline remain.
    set.style = TLCS_UNDERLINE;
    set.styleMask = TLCS_ITALIC | TLCS_UNDERLINE;
    ASSERT_TRUE(list.SetCell(split, set));

    TreeListCell got{};
    got.column = 1;
    // Colour, data and format are read back as well, since the second write named only the style
    // and must leave them alone.
    got.mask = TLCF_STYLE | TLCF_COLOR | TLCF_DATA | TLCF_FORMAT;
    ASSERT_TRUE(list.GetCell(split, got));
    EXPECT_EQ(got.style, static_cast<DWORD>(TLCS_BOLD | TLCS_UNDERLINE));
    EXPECT_EQ(got.colour, RGB(200, 0, 0));
    EXPECT_EQ(got.data, 77U);
    EXPECT_EQ(got.format, static_cast<DWORD>(DT_CENTER));

    // Text is cut to the caller's buffer; a cell without text reads as empty.
    SetText(split, 1, u"00:01:25");
    // The question marks make a missing terminator visible. A capacity of 4 counts the terminator,
    // so "00:01:25" is cut to the three characters "00:".
    WCHAR shortBuffer[4] = {u'?', u'?', u'?', u'?'};
    TreeListCell text{};
    text.mask = TLCF_TEXT;
    text.column = 1;
    text.text = shortBuffer;
    text.textCapacity = 4;
    ASSERT_TRUE(list.GetCell(split, text));
    EXPECT_EQ(std::u16string(shortBuffer), u"00:");
    EXPECT_EQ(Text(split, 2), u"");
}

TEST_F(SplitsListTest, DeletedNodesLoseTheirRows) {
    HTREEITEM series = Insert(TVI_ROOT, u"+T1");
    HTREEITEM split = Insert(series, u"S1");
    // Deleting a series deletes its splits too, so the rows of both handles must go, not just the
    // one named in the message.
    SendMessageW(list.Tree(), TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(series));
    EXPECT_EQ(Text(series, 0), u"<none>");
    EXPECT_EQ(Text(split, 0), u"<none>");
    EXPECT_TRUE(list.DescribeRows().empty());
}

TEST_F(SplitsListTest, HeaderSitsAboveTheTreeOverlappingItByTwoPixels) {
    RECT header = ScreenRectOf(list.Header());
    RECT tree = ScreenRectOf(list.Tree());
    EXPECT_EQ(header.top, kListTop);
    EXPECT_EQ(header.bottom - header.top, 19);
    // The header is 19 pixels high but the tree starts 17 below the list's top, which gives the
    // overlap of two.
    EXPECT_EQ(tree.top, kListTop + 17);
    EXPECT_EQ(tree.bottom, kListTop + kListHeight);
    EXPECT_EQ(header.right - header.left, kListWidth);
}

TEST_F(SplitsListTest, WideColumnsScrollTreeAndHeaderTogether) {
    EXPECT_EQ(GetWindowLongW(control, GWL_STYLE) & WS_HSCROLL, 0);
    // The columns now take 54 + 58 + 120 = 232 pixels in 176, so the scroll bar must appear, with
    // the list still at its left end.
    SetColumnWidth(2, 120);
    ASSERT_NE(GetWindowLongW(control, GWL_STYLE) & WS_HSCROLL, 0);
    EXPECT_EQ(list.HorizontalOffset(), 0);

    SendMessageW(control, WM_HSCROLL, SB_LINERIGHT, 0);
    // One line step is 6 pixels. The offset is where the content's left edge lies, so it becomes
    // negative on scrolling right.
    EXPECT_EQ(list.HorizontalOffset(), -6);
    EXPECT_EQ(ScreenRectOf(list.Header()).left, kListLeft - 6);
    SendMessageW(control, WM_HSCROLL, SB_LINELEFT, 0);
    // The second step left starts at zero and must stop there.
    SendMessageW(control, WM_HSCROLL, SB_LINELEFT, 0);
    EXPECT_EQ(list.HorizontalOffset(), 0);

    SendMessageW(control, WM_HSCROLL, SB_LINERIGHT, 0);
    // At 54 + 58 + 30 = 142 pixels everything fits again. The bar goes, and the offset left by the
    // step before must return to zero, or the first column would stay partly out of reach.
    SetColumnWidth(2, 30);
    EXPECT_EQ(GetWindowLongW(control, GWL_STYLE) & WS_HSCROLL, 0);
    EXPECT_EQ(list.HorizontalOffset(), 0);
    EXPECT_EQ(ScreenRectOf(list.Header()).left, kListLeft);
}

TEST_F(SplitsListTest, ScrollCodesMoveWithinTheRange) {
    SetColumnWidth(2, 120); // 232 pixels of columns in 176
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    GetScrollInfo(control, SB_HORZ, &info);
    // The largest position a scroll bar can reach, by the Windows rule that the page counts as
    // part of the range.
    int end = info.nMax - static_cast<int>(info.nPage) + 1;
    struct Case {
        int code;
        int thumb;
        int start;
        int expected;
    };
    // A thumb at 13 is expected to end at 18, a multiple of the 6-pixel line step, and one at 500
    // stops at the end. A page step from either end reaches the other, and line steps at the ends
    // stay put.
    const Case cases[] = {
        {SB_THUMBTRACK, 13, 0, 18}, {SB_THUMBPOSITION, 0, 30, 0}, {SB_THUMBTRACK, 500, 0, end},
        {SB_RIGHT, 0, 0, end},      {SB_LEFT, 0, 30, 0},          {SB_PAGERIGHT, 0, 0, end},
        {SB_LINELEFT, 0, 0, 0},     {SB_LINERIGHT, 0, end, end},  {SB_PAGELEFT, 0, end, 0},
    };
    for (const Case& c : cases) {
        SendMessageW(control, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.start), 0);
        // For a start other than zero the list is sent back to the left and only the bar is set to
        // the start. The result must therefore come from the bar's position: with the bar at the
        // end and the content at 0, a step right still has to bring the content to the end.
        if (c.start != 0) {
            SendMessageW(control, WM_HSCROLL, SB_LEFT, 0);
            SetScrollPos(control, SB_HORZ, c.start, FALSE);
        }
        SendMessageW(control, WM_HSCROLL, MAKEWPARAM(c.code, c.thumb), 0);
        EXPECT_EQ(-list.HorizontalOffset(), c.expected)
            << "code " << c.code << " thumb " << c.thumb;
        EXPECT_EQ(GetScrollPos(control, SB_HORZ), c.expected);
    }
}

TEST_F(SplitsListTest, ClickInAnotherColumnSelectsTheRowsNode) {
    HTREEITEM series = Insert(TVI_ROOT, u"+T1");
    Insert(series, u"S1");
    HTREEITEM second = Insert(series, u"S2");
    SetText(second, 1, u"00:02:50");
    Expand(series);
    RECT label = LabelOnScreen(second);
    // Column 0 is 54 pixels wide, so this point lies 20 pixels inside the Time column.
    int timeColumn = kListLeft + 54 + 20;
    // The tap has to fall clear of the label, or it would not show that a click elsewhere in the
    // row selects the node.
    ASSERT_GT(timeColumn, label.right);
    harness.Tap(timeColumn, (label.top + label.bottom) / 2);
    EXPECT_EQ(Caret(list.Tree()), second);

    // Scrolled sideways, the click still lands on its row's node.
    SetColumnWidth(2, 120);
    SendMessageW(control, WM_HSCROLL, SB_RIGHT, 0);
    // The label was measured before scrolling and is used for its height only. One label height up
    // is the row above, so the selection must leave S2.
    harness.Tap(kListLeft + 120, (label.top + label.bottom) / 2 - (label.bottom - label.top));
    EXPECT_NE(Caret(list.Tree()), second);
}

TEST_F(SplitsListTest, ColumnZeroIsNeitherDraggedNorDisplaced) {
    int headerY = kListTop + 9;
    auto order = [&] {
        std::vector<int> shown(3);
        // The array lists column indices from left to right as they are shown.
        SendMessageW(list.Header(), HDM_GETORDERARRAY, 3, reinterpret_cast<LPARAM>(shown.data()));
        return shown;
    };
    // The pen passes through the midpoint, so the header sees movement between the press and the
    // release.
    auto drag = [&](int fromX, int toX) {
        harness.PenDown(fromX, headerY);
        harness.PenMove((fromX + toX) / 2, headerY);
        harness.PenMove(toX, headerY);
        harness.PenUp(toX, headerY);
    };
    drag(20, 140);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
    drag(140, 20);
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
    // Column 2 spans 112 to 170 and column 1 spans 54 to 112. Dropping at 80, left of column 1's
    // middle at 83, puts column 2 before it.
    drag(140, 80);
    EXPECT_EQ(order(), (std::vector<int>{0, 2, 1}));
}

TEST_F(SplitsListTest, ExpandingWideLabelsWidensColumnZero) {
    HTREEITEM series = Insert(TVI_ROOT, u"+T1");
    Insert(series, u"A rather long split name");
    // Inserting the long name alone changes nothing, because its series is still collapsed; the
    // widening comes with the expansion.
    ASSERT_EQ(ColumnWidth(0), 54);
    Expand(series);
    EXPECT_GT(ColumnWidth(0), 54);
    RECT label = shell::LabelRect(list.Tree(), Insert(series, u"S2"));
    EXPECT_GE(ColumnWidth(0), label.right);
    // The columns are now wider than the list, so the scroll bar shows.
    EXPECT_NE(GetWindowLongW(control, GWL_STYLE) & WS_HSCROLL, 0);
}

TEST_F(SplitsListTest, DividerDragResizesTheColumnAndCellsFollow) {
    int headerY = kListTop + 9;
    // The press is on the edge between columns 0 and 1, at x 54. Moving it by 10 gives a width of
    // 64, and column 1 must begin there.
    harness.PenDown(54, headerY);
    harness.PenMove(64, headerY);
    harness.PenUp(64, headerY);
    EXPECT_EQ(ColumnWidth(0), 64);
    RECT second{};
    SendMessageW(list.Header(), HDM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.left, 64);
}

TEST_F(SplitsListTest, MeasuredRowsAreNeverShorterThanTheirText) {
    // The font asks for a character height of 12, so a row height of 10 is too small and the
    // text's height has to decide.
    const int heights[] = {10, 30};
    for (int height : heights) {
        list.SetItemHeight(height);
        int row = static_cast<int>(SendMessageW(list.Tree(), TVM_GETITEMHEIGHT, 0, 0));
        TEXTMETRICW metrics{};
        HDC dc = GetDC(list.Tree());
        // A device context from GetDC does not carry the window's font, so the font must be
        // selected before measuring. The previous one is put back before the context is released.
        HGDIOBJ previous = SelectObject(dc, font);
        GetTextMetricsW(dc, &metrics);
        SelectObject(dc, previous);
        ReleaseDC(list.Tree(), dc);
        EXPECT_GE(row, std::max(height, static_cast<int>(metrics.tmHeight))) << height;
    }
}

} // namespace
} // namespace splits_test
