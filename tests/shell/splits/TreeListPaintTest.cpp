#include "tests/shell/splits/SplitsListFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace splits_test {
namespace {

HBITMAP SolidBitmap(int width, int height, std::uint32_t pixel) {
    std::vector<std::uint32_t> bits(static_cast<std::size_t>(width * height), pixel);
    return CreateBitmap(width, height, 1, 32, bits.data());
}

// A picture whose every pixel differs from its neighbours, with white pixels in it and
// white margins of a width that changes from row to row, so that a pixel of it shown one
// place off shows, and so does a row's coloured span taken for another row's.
HBITMAP PatternedBitmap(int width, int height) {
    std::vector<std::uint32_t> bits;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool white = x < y % 7 || x >= width - y % 5 || (x * 7 + y * 3) % 11 == 0;
            bits.push_back(white ? 0xFFFFFFu
                                 : static_cast<std::uint32_t>(x * 0x050301 + y * 0x010507) &
                                       0x7F7F7F);
        }
    }
    return CreateBitmap(width, height, 1, 32, bits.data());
}

// Counts the rows the tree draws, seeing the container's messages before the list does.
class DrawCounter : public shell::WindowHost {
public:
    int rows = 0;

protected:
    bool OnMessage(UINT message, WPARAM, LPARAM lParam, LRESULT&) override {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == NM_CUSTOMDRAW &&
            reinterpret_cast<const NMCUSTOMDRAW*>(lParam)->dwDrawStage == CDDS_ITEMPREPAINT) {
            ++rows;
        }
        return false;
    }
};

class SplitsPaintTest : public SplitsListTest {
protected:
    // A series with count splits, each with its time and delta.
    HTREEITEM AddSeries(int number, int count) {
        HTREEITEM series = Insert(TVI_ROOT, u"+T" + Number(number));
        for (int split = 1; split <= count; ++split) {
            HTREEITEM node = Insert(series, u"S" + Number(split));
            SetText(node, 1, u"00:0" + Number(split % 10) + u":25");
            SetText(node, 2, u"00:00:" + Number(10 + split % 50));
        }
        Expand(series);
        return series;
    }
    static std::u16string Number(int value) {
        std::string digits = std::to_string(value);
        return std::u16string(digits.begin(), digits.end());
    }
    bool AnyPixel(RECT area, std::uint32_t pixel) {
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                if (harness.Pixel(x, y) == pixel) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(SplitsPaintTest, CellsAreDrawnInTheirColumns) {
    HTREEITEM series = AddSeries(1, 3);
    harness.PumpUntilIdle();
    SaveScreen("rows");
    HTREEITEM split = reinterpret_cast<HTREEITEM>(
        SendMessageW(list.Tree(), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(series)));
    RECT label = LabelOnScreen(split);
    // Dark text in the Time and Delta columns of the first split's row.
    std::uint32_t black = 0x000000;
    EXPECT_TRUE(AnyPixel(RECT{kListLeft + 56, label.top, kListLeft + 112, label.bottom}, black));
    EXPECT_TRUE(AnyPixel(RECT{kListLeft + 114, label.top, kListLeft + 170, label.bottom}, black));
}

// Column 0's cell is the row's label: drawn exactly once over the row's fill, in the plain
// colours and in the highlight's, as the text alone would be drawn there.
TEST_F(SplitsPaintTest, EachLabelIsDrawnOnceOverItsRowsFill) {
    HTREEITEM series = AddSeries(1, 3);
    HTREEITEM split = reinterpret_cast<HTREEITEM>(
        SendMessageW(list.Tree(), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(series)));
    struct Case {
        bool selected;
        int back;
        int text;
    };
    for (const Case& c : {Case{false, COLOR_WINDOW, COLOR_WINDOWTEXT},
                          Case{true, COLOR_HIGHLIGHT, COLOR_HIGHLIGHTTEXT}}) {
        SendMessageW(list.Tree(), TVM_SELECTITEM, TVGN_CARET,
                     reinterpret_cast<LPARAM>(c.selected ? split : series));
        harness.PumpUntilIdle();
        RECT label = LabelOnScreen(split);
        const int width = label.right - label.left;
        const int height = label.bottom - label.top;
        // The label's text drawn once on its own, as the list draws a cell.
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateBitmap(width, height, 1, 32, nullptr);
        HGDIOBJ previousBitmap = SelectObject(dc, bitmap);
        HGDIOBJ previousFont = SelectObject(dc, font);
        RECT all{0, 0, width, height};
        HBRUSH back = CreateSolidBrush(GetSysColor(c.back));
        FillRect(dc, &all, back);
        DeleteObject(back);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(c.text));
        RECT text{2, 0, width, height};
        DrawTextW(dc, u"S1", 2, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        int differing = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                COLORREF expected = GetPixel(dc, x, y);
                std::uint32_t pixel =
                    (GetRValue(expected) << 16) | (GetGValue(expected) << 8) | GetBValue(expected);
                differing += harness.Pixel(label.left + x, label.top + y) != pixel ? 1 : 0;
            }
        }
        EXPECT_EQ(differing, 0) << (c.selected ? "selected" : "plain");
        SelectObject(dc, previousFont);
        SelectObject(dc, previousBitmap);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
}

TEST_F(SplitsPaintTest, ColouredCellKeepsItsColourUntilSelected) {
    HTREEITEM series = AddSeries(1, 1);
    HTREEITEM split = reinterpret_cast<HTREEITEM>(
        SendMessageW(list.Tree(), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(series)));
    shell::TreeListCell cell{};
    cell.mask = TLCF_COLOR;
    cell.column = 1;
    cell.colour = RGB(255, 0, 0);
    ASSERT_TRUE(list.SetCell(split, cell));
    harness.PumpUntilIdle();
    RECT label = LabelOnScreen(split);
    RECT time{kListLeft + 56, label.top, kListLeft + 112, label.bottom};
    EXPECT_TRUE(AnyPixel(time, 0xFF0000));

    SendMessageW(list.Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(split));
    harness.PumpUntilIdle();
    SaveScreen("selected");
    std::uint32_t highlight = GetSysColor(COLOR_HIGHLIGHT);
    std::uint32_t highlightPixel =
        ((highlight & 0xFF) << 16) | (highlight & 0xFF00) | ((highlight >> 16) & 0xFF);
    EXPECT_FALSE(AnyPixel(time, 0xFF0000));
    EXPECT_TRUE(AnyPixel(time, highlightPixel));
}

TEST_F(SplitsPaintTest, PictureShowsBehindTheRowsInTheBottomRightCorner) {
    AddSeries(1, 3);
    list.SetBackground(SolidBitmap(40, 30, 0x00FF00));
    harness.PumpUntilIdle();
    SaveScreen("background");
    RECT tree = ScreenRectOf(list.Tree());
    EXPECT_EQ(harness.Pixel(tree.right - 1, tree.bottom - 1), 0x00FF00U);
    EXPECT_EQ(harness.Pixel(tree.right - 40, tree.bottom - 30), 0x00FF00U);
    EXPECT_EQ(harness.Pixel(tree.right - 41, tree.bottom - 1), 0xFFFFFFU);
    // The rows still draw over the picture's rows at the top.
    EXPECT_NE(harness.Pixel(tree.right - 1, tree.top + 1), 0x00FF00U);

    list.SetBackground(nullptr);
    harness.PumpUntilIdle();
    EXPECT_EQ(harness.Pixel(tree.right - 1, tree.bottom - 1), 0xFFFFFFU);
}

// Where the rows leave the tree white, every pixel of the picture shows as it is, white or
// not, each in its place.
TEST_F(SplitsPaintTest, PictureShowsEachOfItsPixelsWhereTheRowsLeaveWhite) {
    AddSeries(1, 2);
    const int width = 41;
    const int height = 30;
    list.SetBackground(PatternedBitmap(width, height));
    harness.PumpUntilIdle();
    const RECT tree = ScreenRectOf(list.Tree());
    HBITMAP copy = PatternedBitmap(width, height);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, copy);
    int differing = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const COLORREF expected = GetPixel(dc, x, y);
            const std::uint32_t pixel =
                (GetRValue(expected) << 16) | (GetGValue(expected) << 8) | GetBValue(expected);
            differing +=
                harness.Pixel(tree.right - width + x, tree.bottom - height + y) != pixel ? 1 : 0;
        }
    }
    EXPECT_EQ(differing, 0);
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(copy);
}

TEST_F(SplitsPaintTest, PictureHeaderDrawsFillSeparatorsAndWhiteText) {
    HBITMAP fill = SolidBitmap(1, 19, 0x3060A0);
    HBITMAP separator = SolidBitmap(2, 19, 0xFFCC00);
    shell::CPictureHeader header;
    ASSERT_TRUE(header.Attach(list.Header()));
    header.SetPictures(fill, separator);
    harness.PumpUntilIdle();
    SaveScreen("header");
    EXPECT_EQ(harness.Pixel(kListLeft, kListTop + 5), 0x4C5576U);
    EXPECT_EQ(harness.Pixel(kListLeft + 1, kListTop + 1), 0x3060A0U);
    EXPECT_EQ(harness.Pixel(kListLeft + 53, kListTop + 1), 0xFFCC00U);
    EXPECT_EQ(harness.Pixel(kListLeft + 111, kListTop + 1), 0xFFCC00U);
    EXPECT_TRUE(
        AnyPixel(RECT{kListLeft + 2, kListTop + 1, kListLeft + 52, kListTop + 17}, 0xFFFFFF));
    // The list still hears the header's column messages below the picture header.
    AddColumn(u"More", 30);
    EXPECT_EQ(SendMessageW(list.Header(), HDM_GETITEMCOUNT, 0, 0), 4);
    DestroyWindow(page);
}

// The page hands the header its pictures and keeps no handle to them.
TEST_F(SplitsPaintTest, PictureHeaderFreesThePicturesItWasGiven) {
    auto alive = [](HBITMAP picture) {
        BITMAP description{};
        return GetObjectW(picture, sizeof(description), &description) != 0;
    };
    HBITMAP first[] = {SolidBitmap(1, 19, 0x3060A0), SolidBitmap(2, 19, 0xFFCC00)};
    HBITMAP second[] = {SolidBitmap(1, 19, 0x3060A0), SolidBitmap(2, 19, 0xFFCC00)};
    {
        shell::CPictureHeader header;
        ASSERT_TRUE(header.Attach(list.Header()));
        header.SetPictures(first[0], first[1]);
        header.SetPictures(second[0], second[1]);
        EXPECT_FALSE(alive(first[0]) || alive(first[1]));
        EXPECT_TRUE(alive(second[0]) && alive(second[1]));
        DestroyWindow(page);
    }
    EXPECT_FALSE(alive(second[0]) || alive(second[1]));
}

// How the list stands while splits come in: scrolled sideways or not, with its picture or
// not, with a selected row or not.
struct ListState {
    const char* name;
    bool sideways;
    bool picture;
    bool selected;
    // A picture of many colours, of a width that is not a multiple of four.
    bool patterned = false;
};

void PrintTo(const ListState& state, std::ostream* out) {
    *out << state.name;
}

class IncrementalSplitsTest : public SplitsPaintTest,
                              public testing::WithParamInterface<ListState> {
protected:
    std::vector<std::uint32_t> ListPixels() {
        RECT area = ScreenRectOf(control);
        std::vector<std::uint32_t> pixels;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int x = area.left; x < area.right; ++x) {
                pixels.push_back(harness.Pixel(x, y));
            }
        }
        return pixels;
    }
    // The list as it stands, then painted whole from nothing kept: the first pixel that
    // differs, if any.
    std::string CompareWithWholeRepaint() {
        std::vector<std::uint32_t> incremental = ListPixels();
        list.ReleaseImages();
        RedrawWindow(page, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        harness.PumpUntilIdle();
        std::vector<std::uint32_t> whole = ListPixels();
        RECT area = ScreenRectOf(control);
        for (std::size_t i = 0; i < whole.size(); ++i) {
            if (incremental[i] != whole[i]) {
                int width = area.right - area.left;
                return "pixel (" + std::to_string(static_cast<int>(i) % width) + ", " +
                       std::to_string(static_cast<int>(i) / width) + ") of the list differs";
            }
        }
        return {};
    }
};

// A split comes in as the page adds it: the node, its cells, then scrolled into view; the
// rows above it are repainted only where the series' line goes on.
TEST_P(IncrementalSplitsTest, SplitsShowWhatAWholeRepaintShows) {
    const ListState& state = GetParam();
    HTREEITEM series = AddSeries(1, 4);
    if (state.picture) {
        list.SetBackground(state.patterned ? PatternedBitmap(61, 50)
                                           : SolidBitmap(60, 50, 0x40C080));
    }
    if (state.sideways) {
        SetColumnWidth(2, 120);
        SendMessageW(control, WM_HSCROLL, SB_LINERIGHT, 0);
        SendMessageW(control, WM_HSCROLL, SB_LINERIGHT, 0);
        ASSERT_LT(list.HorizontalOffset(), 0);
    }
    if (state.selected) {
        SetFocus(list.Tree());
        HTREEITEM first = reinterpret_cast<HTREEITEM>(SendMessageW(
            list.Tree(), TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(series)));
        SendMessageW(list.Tree(), TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(first));
    }
    harness.PumpUntilIdle();
    ASSERT_EQ(CompareWithWholeRepaint(), "");
    for (int split = 5; split <= 12; ++split) {
        HTREEITEM node = Insert(series, u"S" + Number(split));
        SetText(node, 1, u"00:0" + Number(split % 10) + u":25");
        SetText(node, 2, u"00:00:" + Number(10 + split));
        SendMessageW(list.Tree(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(node));
        harness.PumpUntilIdle();
        EXPECT_EQ(CompareWithWholeRepaint(), "") << "after split " << split;
    }
    HTREEITEM next = Insert(TVI_ROOT, u"+T2");
    Insert(next, u"S1");
    Expand(next);
    SendMessageW(list.Tree(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(next));
    harness.PumpUntilIdle();
    EXPECT_EQ(CompareWithWholeRepaint(), "") << "after a second series";
}

INSTANTIATE_TEST_SUITE_P(States, IncrementalSplitsTest,
                         testing::Values(ListState{"Plain", false, false, false},
                                         ListState{"Sideways", true, false, false},
                                         ListState{"Picture", false, true, false},
                                         ListState{"PatternedPicture", false, true, false, true},
                                         ListState{"SidewaysPictureSelected", true, true, true}),
                         [](const testing::TestParamInfo<ListState>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SplitsPaintTest, ThousandsOfSplitsRepaintOnlyTheVisibleRows) {
    HTREEITEM series = AddSeries(1, 5000);
    HTREEITEM last = reinterpret_cast<HTREEITEM>(
        SendMessageW(list.Tree(), TVM_GETNEXTITEM, TVGN_LASTVISIBLE, 0));
    SendMessageW(list.Tree(), TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(last));
    harness.PumpUntilIdle();
    SaveScreen("many");
    EXPECT_EQ(list.DescribeRows().size(), 5001U);

    DrawCounter counter;
    ASSERT_TRUE(counter.Subclass(control));
    InvalidateRect(list.Tree(), nullptr, FALSE);
    harness.PumpUntilIdle();
    int visible = static_cast<int>(SendMessageW(list.Tree(), TVM_GETVISIBLECOUNT, 0, 0));
    EXPECT_GT(counter.rows, 0);
    EXPECT_LE(counter.rows, visible + 1);
    EXPECT_NE(series, nullptr);
}

} // namespace
} // namespace splits_test
