// The splits list's Time and Delta are never cut, however many splits and however long the
// run: the newest split's times are drawn whole, inside their columns, on the screen.
#include "ProgramFixture.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A pixel of a glyph's body: the list draws black text on a light background and picture.
// The lighter pixels of a glyph's smoothed edge depend on what lies behind it, so the ink's
// width may differ by a pixel at each end from the text's drawn on white; a cut takes a
// glyph (wider than that) or leaves ink at the column's edge.
constexpr int kDarkSum = 3 * 48;

bool IsDark(std::uint32_t pixel) {
    int r = (pixel >> 16) & 0xFF;
    int g = (pixel >> 8) & 0xFF;
    int b = pixel & 0xFF;
    return r + g + b < kDarkSum;
}

struct Ink {
    int left = INT_MAX;
    int right = INT_MIN; // exclusive
    int Width() const { return right > left ? right - left : 0; }
};

// The columns of dark pixels in an area of the screen.
Ink InkOnScreen(platform::harness::Harness& harness, const RECT& area) {
    Ink ink;
    for (int x = area.left; x < area.right; ++x) {
        for (int y = area.top; y < area.bottom; ++y) {
            if (IsDark(harness.Pixel(x, y))) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                break;
            }
        }
    }
    return ink;
}

// How wide the text's ink is when drawn whole in the font.
int InkWidth(HFONT font, const std::u16string& text) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 200, 30);
    HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
    HGDIOBJ oldFont = SelectObject(dc, font);
    RECT all{0, 0, 200, 30};
    FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 0));
    TextOutW(dc, 10, 5, text.c_str(), static_cast<int>(text.size()));
    Ink ink;
    for (int x = 0; x < 200; ++x) {
        for (int y = 0; y < 30; ++y) {
            COLORREF pixel = GetPixel(dc, x, y);
            if (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel) < kDarkSum) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x + 1);
                break;
            }
        }
    }
    SelectObject(dc, oldFont);
    SelectObject(dc, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ink.Width();
}

struct RunCase {
    const char* what;
    int splits;
    Time first;
    Time interval;
};

void PrintTo(const RunCase& run, std::ostream* out) {
    *out << run.what;
}

class SplitColumnsTest : public ProgramFixture, public testing::WithParamInterface<RunCase> {
protected:
    // Every split is committed to the session store: in memory-backed storage that costs
    // nothing, where there is such.
    SplitColumnsTest() {
        if (std::filesystem::is_directory("/dev/shm")) {
            database_ = "/dev/shm/pacelot-columns-" + std::to_string(getpid()) + ".db";
            setenv("PACELOT_DATA", database_.c_str(), 1);
        }
    }
    ~SplitColumnsTest() override {
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::filesystem::remove(database_ + suffix);
        }
    }

    std::string database_;
};

TEST_P(SplitColumnsTest, TheNewestTimesAreDrawnWholeInsideTheirColumns) {
    const RunCase& run = GetParam();
    script.Call([&] {
        InterfacePtr<CMainView> page = Frame().Page(0);
        // The page's splits list as the engine fills it, without a store to slow it down.
        page->StartSeries(run.first);
        Time time = run.first;
        for (int split = 2; split <= run.splits; ++split) {
            time += run.interval;
            page->AddSplit(time, run.interval, true);
        }
    });
    script.Call([&] {
        InterfacePtr<CMainView> page = Frame().Page(0);
        auto* list = shell::CTreeListCtrl::FromContainer(page->SplitsWindow());
        ASSERT_NE(list, nullptr);
        std::vector<shell::TreeListRowState> rows = Rows(0);
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(run.splits) + 1);
        std::string number = std::to_string(run.splits);
        EXPECT_EQ(rows.back().cells[0], u"S" + std::u16string(number.begin(), number.end()));
        auto last = reinterpret_cast<HTREEITEM>(
            SendMessageW(list->Tree(), TVM_GETNEXTITEM, TVGN_LASTVISIBLE, 0));
        RECT row = shell::LabelRect(list->Tree(), last);
        RECT client{};
        GetClientRect(list->Tree(), &client);
        ASSERT_EQ(list->HorizontalOffset(), 0);
        for (int column = 1; column <= (run.splits > 1 ? 2 : 1); ++column) {
            SCOPED_TRACE(column);
            RECT cell{};
            SendMessageW(list->Header(), HDM_GETITEMRECT, static_cast<WPARAM>(column),
                         reinterpret_cast<LPARAM>(&cell));
            EXPECT_LE(cell.right, client.right) << "the column reaches past the list";
            POINT topLeft{cell.left, row.top};
            POINT bottomRight{std::min(cell.right, client.right), row.bottom};
            ClientToScreen(list->Tree(), &topLeft);
            ClientToScreen(list->Tree(), &bottomRight);
            Ink seen =
                InkOnScreen(harness, RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
            const std::u16string& text = rows.back().cells[static_cast<std::size_t>(column)];
            EXPECT_NEAR(seen.Width(), InkWidth(list->ColumnFont(column), text), 2)
                << "cut: " << std::string(text.begin(), text.end());
            EXPECT_GT(seen.left, topLeft.x) << "the text touches the column's left edge";
            EXPECT_LT(seen.right, bottomRight.x) << "the text touches the column's right edge";
        }
    });
    EXPECT_EQ(Run(), 0);
}

constexpr LONGLONG kHour = 3600 * 1000;

INSTANTIATE_TEST_SUITE_P(
    Runs, SplitColumnsTest,
    testing::Values(RunCase{"Six", 6, Time(83 * 1000), Time(83 * 1000 + 230)},
                    RunCase{"Twelve", 12, Time(83 * 1000), Time(83 * 1000 + 230)},
                    RunCase{"Thousand", 1000, Time(10), Time(59 * 1000 + 990)},
                    RunCase{"HundredAndTenThousand", 110000, Time(10), Time(1230)},
                    RunCase{"HundredHours", 2, Time(100 * kHour + 12 * 1000),
                            Time(100 * kHour + 1000)}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
