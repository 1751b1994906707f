// Window frames: borders and standard scroll bars around the client area, and the pen on
// the scroll bars.

#include "TestWindow.h"

#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

namespace platform::window::testing {
namespace {

constexpr int kBar = 13;

class Frames : public ::testing::Test {
protected:
    TestWindows windows;
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    // A bordered list with a vertical scroll bar at (10, 10) in the top window, 100 x 100.
    HWND list = windows.Child(top, 5, RECT{10, 10, 110, 110}, WS_VISIBLE | WS_BORDER | WS_VSCROLL);

    void SetUp() override {
        SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 20, 0, 0};
        SetScrollInfo(list, SB_VERT, &info, TRUE);
        windows.Harness().PumpUntilIdle();
        windows.ClearLog();
    }
    std::vector<Received> Scrolls() { return windows.Log({WM_VSCROLL, WM_HSCROLL}); }
    std::uint32_t At(int x, int y) { return windows.Harness().Pixel(x, y); }
};

TEST_F(Frames, TheClientAreaLiesInsideTheBorderAndBesideTheScrollBar) {
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, 100 - 2 - kBar);
    EXPECT_EQ(client.bottom, 98);
    RECT window;
    GetWindowRect(list, &window);
    EXPECT_EQ(window.left, 10);
    EXPECT_EQ(window.right, 110);
    POINT origin{0, 0};
    ClientToScreen(list, &origin);
    EXPECT_EQ(origin.x, 11);
    EXPECT_EQ(origin.y, 31);

    EXPECT_EQ(At(10, 60), gdi::ToPixel(GetSysColor(COLOR_WINDOWFRAME)));
    EXPECT_EQ(At(50, 60), gdi::ToPixel(GetSysColor(COLOR_WINDOW)));
    EXPECT_NE(At(103, 60), gdi::ToPixel(GetSysColor(COLOR_WINDOW))); // the bar's track

    windows.Harness().Tap(11, 31);
    auto downs = windows.Log({WM_LBUTTONDOWN});
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].window, list);
    EXPECT_EQ(downs[0].lParam, MAKELPARAM(0, 0));
}

TEST_F(Frames, ThePenOnTheBarSendsScrollCodes) {
    struct Case {
        const char* part;
        int y; // screen row, the bar's column is x 102
        int code;
    };
    // The bar runs from y 31 to 129: arrows of 13 at each end, the thumb at the top of the
    // track (position 0).
    for (const Case& c : {Case{"up arrow", 35, SB_LINEUP}, Case{"down arrow", 125, SB_LINEDOWN},
                          Case{"track below the thumb", 100, SB_PAGEDOWN}}) {
        SCOPED_TRACE(c.part);
        windows.ClearLog();
        windows.Harness().Tap(102, c.y);
        auto scrolls = Scrolls();
        ASSERT_EQ(scrolls.size(), 2u);
        EXPECT_EQ(scrolls[0].message, static_cast<UINT>(WM_VSCROLL));
        EXPECT_EQ(LOWORD(scrolls[0].wParam), c.code);
        EXPECT_EQ(LOWORD(scrolls[1].wParam), SB_ENDSCROLL);
        EXPECT_TRUE(windows.Log({WM_LBUTTONDOWN}).empty());
    }
}

TEST_F(Frames, HoldingThePenOnAnArrowRepeatsItsStepUntilReleased) {
    windows.Harness().PenDown(102, 125);
    windows.Harness().Advance(399);
    EXPECT_EQ(Scrolls().size(), 1u); // the press itself
    windows.Harness().Advance(1);
    EXPECT_EQ(Scrolls().size(), 2u);
    windows.Harness().Advance(300);
    EXPECT_EQ(Scrolls().size(), 5u);
    windows.Harness().PenMove(60, 60); // off the arrow: the repeat pauses
    windows.Harness().Advance(300);
    EXPECT_EQ(Scrolls().size(), 5u);
    windows.Harness().PenUp(60, 60);
    windows.Harness().Advance(1000);
    auto scrolls = Scrolls();
    ASSERT_EQ(scrolls.size(), 6u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(LOWORD(scrolls[i].wParam), SB_LINEDOWN);
    }
    EXPECT_EQ(LOWORD(scrolls[5].wParam), SB_ENDSCROLL);
}

TEST_F(Frames, DraggingTheThumbTracksAndEndsWithItsPosition) {
    // Track 72 pixels (31 + 13 to 129 - 13), thumb 72 * 20 / 100 = 14: room 58 for 80 steps.
    windows.Harness().PenDown(102, 50);
    windows.Harness().PenMove(102, 50 + 29);
    windows.Harness().PenMove(60, 50 + 500); // far below: clamped to the end
    windows.Harness().PenUp(60, 50 + 500);
    auto scrolls = Scrolls();
    ASSERT_EQ(scrolls.size(), 4u);
    EXPECT_EQ(LOWORD(scrolls[0].wParam), SB_THUMBTRACK);
    EXPECT_EQ(HIWORD(scrolls[0].wParam), 40);
    EXPECT_EQ(HIWORD(scrolls[1].wParam), 80);
    EXPECT_EQ(LOWORD(scrolls[2].wParam), SB_THUMBPOSITION);
    EXPECT_EQ(HIWORD(scrolls[2].wParam), 80);
    EXPECT_EQ(LOWORD(scrolls[3].wParam), SB_ENDSCROLL);
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_TRACKPOS | SIF_POS, 0, 0, 0, 0, 0};
    GetScrollInfo(list, SB_VERT, &info);
    EXPECT_EQ(info.nTrackPos, 80);
    EXPECT_EQ(info.nPos, 0); // the window sets the position itself
}

TEST_F(Frames, PositionsStayInRangeAndBarsComeAndGoWithTheNeedToScroll) {
    EXPECT_EQ(SetScrollPos(list, SB_VERT, 500, TRUE), 0);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 80); // max - page + 1
    SetScrollPos(list, SB_VERT, -5, TRUE);
    EXPECT_EQ(GetScrollPos(list, SB_VERT), 0);

    SCROLLINFO fits{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 50, 98, 0, 0};
    SetScrollInfo(list, SB_VERT, &fits, TRUE);
    EXPECT_FALSE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);
    RECT client;
    GetClientRect(list, &client);
    EXPECT_EQ(client.right, 98);
    EXPECT_EQ(windows.Log({WM_SIZE}).back().lParam, MAKELPARAM(98, 98));

    fits.fMask |= SIF_DISABLENOSCROLL;
    SetScrollInfo(list, SB_VERT, &fits, TRUE);
    EXPECT_TRUE(GetWindowLongW(list, GWL_STYLE) & WS_VSCROLL);

    int min = -1;
    int max = -1;
    EXPECT_TRUE(GetScrollRange(list, SB_VERT, &min, &max));
    EXPECT_EQ(max, 50);
    EXPECT_EQ(SetScrollInfo(list, SB_CTL, &fits, TRUE), 0);
    EXPECT_FALSE(GetScrollInfo(list, 7, &fits));
}

// The thumb of a long range moves less than a pixel per step: such a step draws nothing, one
// that moves the thumb draws the bar, and one that moves it and back before the next paint
// draws nothing either.
TEST_F(Frames, ABarIsDrawnAgainOnlyWhenItsThumbMoves) {
    auto barPresented = [&] {
        windows.Harness().PumpUntilIdle();
        gdi::Region presented = windows.Harness().TakePresented();
        return presented.Contains(103, 60);
    };
    barPresented();
    SetScrollPos(list, SB_VERT, 1, TRUE); // 72-pixel track, 58 pixels of room for 80 steps
    EXPECT_FALSE(barPresented());
    SetScrollPos(list, SB_VERT, 2, TRUE);
    EXPECT_TRUE(barPresented());
    SetScrollPos(list, SB_VERT, 40, TRUE);
    SetScrollPos(list, SB_VERT, 2, TRUE);
    EXPECT_FALSE(barPresented());
    // Uncovered, the frame is drawn whatever its bars did.
    InvalidateRect(nullptr, nullptr, TRUE);
    EXPECT_TRUE(barPresented());
}

TEST_F(Frames, AStyleChangeTakesEffectWithFrameChanged) {
    LONG style = GetWindowLongW(top, GWL_STYLE);
    SetWindowLongW(top, GWL_STYLE, style | WS_VSCROLL);
    RECT client;
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, 176);
    SetWindowPos(top, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, 176 - kBar);
    EXPECT_TRUE(ShowScrollBar(top, SB_BOTH, FALSE));
    GetClientRect(top, &client);
    EXPECT_EQ(client.right, 176);
    EXPECT_EQ(client.bottom, 180);
}

} // namespace
} // namespace platform::window::testing
