// ScrollWindowEx moves the pixels that show and invalidates what the move uncovered.

#include "TestWindow.h"

#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

namespace platform::window::testing {
namespace {

// Column x of the window is painted in a colour that says x.
std::uint32_t ColumnPixel(int x) {
    return gdi::ToPixel(RGB(x, 100, 0));
}

class Scrolling : public ::testing::Test {
protected:
    TestWindows windows;
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    std::vector<RECT> paintRects;

    void SetUp() override {
        windows.On(top, WM_PAINT, [this] {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(top, &paint);
            paintRects.push_back(paint.rcPaint);
            for (int x = 0; x < 176; ++x) {
                RECT column{x, 0, x + 1, 180};
                HBRUSH brush = CreateSolidBrush(RGB(x, 100, 0));
                FillRect(dc, &column, brush);
                DeleteObject(brush);
            }
            EndPaint(top, &paint);
            return 0;
        });
        windows.Harness().PumpUntilIdle();
        paintRects.clear();
    }
    std::uint32_t At(int x, int y) { return windows.Harness().Pixel(x, y); }
};

TEST_F(Scrolling, ContentMovesAndOnlyTheUncoveredStripIsRepainted) {
    // Leftwards by 10 inside a band, as a sideways-scrolled list does.
    RECT band{0, 50, 176, 100};
    RECT update{};
    ShowWindow(top, SW_SHOW);
    windows.Harness().TakePresented();
    int kind = ScrollWindowEx(top, -10, 0, &band, nullptr, nullptr, &update, 0);
    EXPECT_EQ(kind, SIMPLEREGION);
    EXPECT_EQ(update.left, 166);
    EXPECT_EQ(update.right, 176);
    EXPECT_EQ(update.top, 50);
    EXPECT_EQ(update.bottom, 100);
    EXPECT_EQ(At(0, 80), ColumnPixel(10));
    EXPECT_EQ(At(100, 119), ColumnPixel(110));
    EXPECT_EQ(At(100, 69), ColumnPixel(100)); // outside the band
    EXPECT_EQ(At(100, 120), ColumnPixel(100));
    windows.Harness().PumpUntilIdle();
    EXPECT_TRUE(paintRects.empty()); // no SW_INVALIDATE

    ScrollWindowEx(top, 0, 20, &band, nullptr, nullptr, &update, SW_INVALIDATE);
    EXPECT_EQ(At(0, 70 + 20), ColumnPixel(10));
    windows.Harness().PumpUntilIdle();
    ASSERT_EQ(paintRects.size(), 1u);
    EXPECT_EQ(paintRects[0].top, 50);
    EXPECT_EQ(paintRects[0].bottom, 70);
    EXPECT_EQ(At(0, 75), ColumnPixel(0));
}

TEST_F(Scrolling, PixelsHiddenByAWindowInFrontAreRepaintedNotCopied) {
    HWND front = windows.TopLevel(RECT{50, 20, 100, 200});
    windows.Harness().PumpUntilIdle();
    ASSERT_EQ(WindowFromPoint(POINT{60, 100}), front);
    paintRects.clear();

    ScrollWindowEx(top, -30, 0, nullptr, nullptr, nullptr, nullptr, SW_INVALIDATE | SW_ERASE);
    windows.Harness().PumpUntilIdle();
    // The content always paints column x at x, so copied pixels still show their source.
    EXPECT_EQ(At(10, 100), ColumnPixel(40)); // copied from a part that showed
    EXPECT_EQ(At(25, 100), ColumnPixel(25)); // its source was hidden: repainted
    EXPECT_EQ(At(60, 100), gdi::ToPixel(GetSysColor(COLOR_WINDOW))); // the front window
    EXPECT_EQ(At(120, 100), ColumnPixel(150));
    EXPECT_EQ(At(160, 100), ColumnPixel(160)); // uncovered at the right edge
}

TEST_F(Scrolling, ChildrenMoveWithTheContentWhenAsked) {
    HWND child = windows.Child(top, 1, RECT{20, 20, 40, 40}, WS_VISIBLE | WS_BORDER);
    windows.Harness().PumpUntilIdle();
    ScrollWindowEx(top, 0, -10, nullptr, nullptr, nullptr, nullptr, SW_SCROLLCHILDREN);
    windows.Harness().PumpUntilIdle();
    RECT rect;
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.top, 20 + 20 - 10);
    EXPECT_EQ(At(25, 59), ColumnPixel(25)); // left behind: the parent's again
    EXPECT_EQ(At(25, 49), gdi::ToPixel(GetSysColor(COLOR_WINDOWFRAME))); // the border moved
    EXPECT_EQ(At(25, 30), gdi::ToPixel(GetSysColor(COLOR_WINDOWFRAME)));
    ScrollWindowEx(top, 0, -10, nullptr, nullptr, nullptr, nullptr, 0);
    GetWindowRect(child, &rect);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(ScrollWindowEx(nullptr, 1, 1, nullptr, nullptr, nullptr, nullptr, 0), ERROR);
}

} // namespace
} // namespace platform::window::testing
