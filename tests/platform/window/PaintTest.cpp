// Invalidation, painting and presenting: every window paints only its invalid part, never
// over its children or the windows in front of it, and only painted pixels are presented.

#include "TestWindow.h"

#include "platform/gdi/Gdi.h"
#include "platform/harness/LiveResources.h"

#include <gtest/gtest.h>

namespace platform::window::testing {
namespace {

// Windows are filled with flat colours, and the tests then read screen pixels, presented regions
// and logged messages to see what was painted. PaintsIn installs a paint handler, Pump lets
// pending paints run, and At reads the screen. At takes screen coordinates while invalid
// rectangles are in client coordinates: for a window placed at (0, 20), client point (15, 15) is
// screen pixel (15, 35). The 20 rows above such a window belong to the status bar.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);

std::uint32_t Pixel(COLORREF colour) {
    return gdi::ToPixel(colour);
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

class Painting : public ::testing::Test {
protected:
    TestWindows windows;
    // The rcPaint of each paint made through PaintsIn, in client coordinates; all windows share
    // this one list.
    std::vector<RECT> paintRects;

    // The window paints its whole client area in a colour, whatever was invalidated.
    void PaintsIn(HWND window, COLORREF colour) {
        // Window and colour are captured by value because the handler runs after PaintsIn has
        // returned. A second PaintsIn for the same window replaces the colour in effect, since the
        // latest reaction is asked first. Filling the whole client area leaves it to the DC from
        // BeginPaint to clip the drawing, which is what the tests look at.
        windows.On(window, WM_PAINT, [=, this] {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            paintRects.push_back(paint.rcPaint);
            RECT client;
            GetClientRect(window, &client);
            HBRUSH brush = CreateSolidBrush(colour);
            FillRect(dc, &client, brush);
            DeleteObject(brush);
            EndPaint(window, &paint);
            return 0;
        });
    }
    // A full-screen window (red) with a child (blue), and a window in front of it (green).
    struct Scene {
        HWND back;
        HWND child;
        HWND front;
    };
    Scene PaintedScene() {
        Scene scene{windows.TopLevel(RECT{0, 20, 176, 200}), nullptr,
                    windows.TopLevel(RECT{100, 100, 150, 150})};
        // The child's rectangle is relative to back, so it covers screen (10, 30) to (40, 60). It
        // is created after the braces because it needs the handle of back.
        scene.child = windows.Child(scene.back, 1, RECT{10, 10, 40, 40});
        PaintsIn(scene.back, kRed);
        PaintsIn(scene.child, kBlue);
        PaintsIn(scene.front, kGreen);
        Pump();
        return scene;
    }
    void Pump() { windows.Harness().PumpUntilIdle(); }
    std::uint32_t At(int x, int y) { return windows.Harness().Pixel(x, y); }
    // Pixels of the status bar that are not its background: the caption's glyphs.
    int CaptionTextPixels() {
        int count = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 176; ++x) {
                count += At(x, y) != Pixel(GetSysColor(COLOR_ACTIVECAPTION)) ? 1 : 0;
            }
        }
        return count;
    }
};

TEST_F(Painting, AParentPaintsAroundItsChildrenAndBehindWindowsInFront) {
    auto [parent, child, front] = PaintedScene();
    EXPECT_EQ(At(5, 25), Pixel(kRed));
    EXPECT_EQ(At(15, 35), Pixel(kBlue));
    EXPECT_EQ(At(120, 120), Pixel(kGreen));

    PaintsIn(child, kGreen); // a later paint of the child would show; none must come
    // Only the parent is invalidated, and its handler fills its whole client area with red, so the
    // blue and green pixels survive only through clipping.
    InvalidateRect(parent, nullptr, TRUE);
    Pump();
    EXPECT_EQ(At(15, 35), Pixel(kBlue));
    EXPECT_EQ(At(120, 120), Pixel(kGreen));
    EXPECT_EQ(At(60, 60), Pixel(kRed));
}

TEST_F(Painting, OnlyTheInvalidatedPartIsPaintedAndPresented) {
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    PaintsIn(top, kRed);
    Pump();
    // Taking the region here discards what the first paint presented, so the later call reports
    // the second paint alone.
    windows.Harness().TakePresented();
    paintRects.clear();

    PaintsIn(top, kBlue);
    RECT first{10, 10, 20, 20};
    RECT second{12, 12, 30, 22}; // overlaps the first: still one paint
    InvalidateRect(top, &first, FALSE);
    InvalidateRect(top, &second, FALSE);
    Pump();

    ASSERT_EQ(paintRects.size(), 1u);
    // rcPaint is the bounding box of both rectangles: left and top 10 from the first, right 30 and
    // bottom 22 from the second.
    EXPECT_TRUE(SameRect(paintRects[0], RECT{10, 10, 30, 22}));
    EXPECT_EQ(At(15, 35), Pixel(kBlue));
    EXPECT_EQ(At(25, 39), Pixel(kBlue));
    EXPECT_EQ(At(25, 31), Pixel(kRed)); // inside the bounds, outside both rectangles
    EXPECT_EQ(At(40, 40), Pixel(kRed));

    gdi::Region presented = windows.Harness().TakePresented();
    // The same two rectangles in screen coordinates, 20 rows lower: rows 10 to 20 become 30 to 40.
    gdi::Region expected(RECT{10, 30, 20, 40});
    expected.Union(RECT{12, 32, 30, 42});
    // Subtracting in both directions proves the regions equal: the first difference finds pixels
    // presented needlessly, the second finds painted pixels that were not presented.
    gdi::Region difference = presented;
    difference.Subtract(expected);
    EXPECT_TRUE(difference.IsEmpty());
    expected.Subtract(presented);
    EXPECT_TRUE(expected.IsEmpty());
}

TEST_F(Painting, EraseUsesTheClassBrushUnlessTheWindowErasesItself) {
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    Pump();
    EXPECT_EQ(At(50, 50), Pixel(GetSysColor(COLOR_WINDOW)));

    BOOL fErase = FALSE;
    // Returning 0 says that the background was not erased, so BeginPaint leaves that to the
    // painter by setting fErase.
    windows.On(top, WM_ERASEBKGND, [] { return 0; });
    windows.On(top, WM_PAINT, [&] {
        PAINTSTRUCT paint;
        BeginPaint(top, &paint);
        fErase = paint.fErase;
        EndPaint(top, &paint);
        return 0;
    });
    InvalidateRect(top, nullptr, TRUE);
    Pump();
    EXPECT_TRUE(fErase);
    // fErase is still TRUE from the paint before, so the check below also fails if this second
    // paint does not come.
    InvalidateRect(top, nullptr, FALSE);
    Pump();
    EXPECT_FALSE(fErase);
}

TEST_F(Painting, HidingMovingAndRestackingRepaintWhatWasUncovered) {
    auto [back, child, front] = PaintedScene();

    // Screen pixel (20, 40) lies inside the child, so it turns red only if hiding the child
    // invalidates the parent beneath it.
    ShowWindow(child, SW_HIDE);
    Pump();
    EXPECT_EQ(At(20, 40), Pixel(kRed));

    // The window moves from 100..150 to 120..170 on both axes: (105, 105) lies only in the old
    // place, (165, 165) only in the new one.
    MoveWindow(front, 120, 120, 50, 50, TRUE);
    Pump();
    EXPECT_EQ(At(105, 105), Pixel(kRed));
    EXPECT_EQ(At(165, 165), Pixel(kGreen));

    // With SWP_NOMOVE and SWP_NOSIZE the four zeros are ignored and only the stacking order
    // changes, which puts back over front at (130, 130).
    SetWindowPos(back, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Pump();
    EXPECT_EQ(At(130, 130), Pixel(kRed));
    EXPECT_EQ(WindowFromPoint(POINT{130, 130}), back);
}

TEST_F(Painting, ValidatedAndHiddenWindowsGetNoPaint) {
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    Pump();
    windows.ClearLog();
    InvalidateRect(top, nullptr, FALSE);
    RECT update;
    EXPECT_TRUE(GetUpdateRect(top, &update, FALSE));
    // The update rectangle is in client coordinates, so it starts at 0 and is 200 - 20 = 180 high.
    EXPECT_TRUE(SameRect(update, RECT{0, 0, 176, 180}));
    ValidateRect(top, nullptr);
    EXPECT_FALSE(GetUpdateRect(top, &update, FALSE));
    Pump();
    EXPECT_TRUE(windows.Messages(top, {WM_PAINT}).empty());

    ShowWindow(top, SW_HIDE);
    InvalidateRect(top, nullptr, FALSE);
    Pump();
    EXPECT_TRUE(windows.Messages(top, {WM_PAINT}).empty());
}

TEST_F(Painting, TheUpdateRegionKeepsItsPartsApart) {
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    Pump();
    // GetUpdateRgn fills an existing region, so an empty one is created first and reused by the
    // calls below.
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(top, update, FALSE), NULLREGION);
    RECT first{0, 0, 10, 10};
    RECT second{50, 100, 60, 120};
    InvalidateRect(top, &first, FALSE);
    InvalidateRect(top, &second, FALSE);
    EXPECT_EQ(GetUpdateRgn(top, update, FALSE), COMPLEXREGION);
    // Intersects a probe with the copied update region, writing the result back into the probe;
    // NULLREGION means that they share no pixel.
    auto meets = [&](const RECT& rect) {
        HRGN probe = CreateRectRgnIndirect(&rect);
        bool met = CombineRgn(probe, probe, update, RGN_AND) != NULLREGION;
        DeleteObject(probe);
        return met;
    };
    EXPECT_TRUE(meets(first));
    EXPECT_TRUE(meets(second));
    EXPECT_FALSE(meets(RECT{10, 10, 50, 100})); // between them, inside their bounds
    // Reading the region validates nothing.
    EXPECT_TRUE(GetUpdateRect(top, nullptr, FALSE));
    EXPECT_EQ(GetUpdateRgn(nullptr, update, FALSE), ERROR);
    EXPECT_EQ(GetUpdateRgn(top, reinterpret_cast<HRGN>(0x5000), FALSE), ERROR);
    DeleteObject(update);
}

TEST_F(Painting, RedrawWindowInvalidatesChildrenAndPaintsThemAtOnceWhenAsked) {
    auto [back, child, front] = PaintedScene();
    windows.ClearLog();
    RedrawWindow(back, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    EXPECT_TRUE(windows.Messages(back, {WM_PAINT}).empty());
    // The area left invalid by the first call merges with this one, so back is painted once.
    // RDW_ALLCHILDREN brings in the child, while front is a separate top-level window and is left
    // out.
    RedrawWindow(back, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    EXPECT_EQ(windows.Messages(back, {WM_PAINT}).size(), 1u);
    EXPECT_EQ(windows.Messages(child, {WM_PAINT}).size(), 1u);
    EXPECT_TRUE(windows.Messages(front, {WM_PAINT}).empty());
    RedrawWindow(back, nullptr, nullptr, RDW_INVALIDATE);
    // Validating cancels the invalidation just made, so the pump adds no paint and the count stays
    // at 1.
    RedrawWindow(back, nullptr, nullptr, RDW_VALIDATE);
    Pump();
    EXPECT_EQ(windows.Messages(back, {WM_PAINT}).size(), 1u);
}

TEST_F(Painting, UpdateWindowPaintsAtOnce) {
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    Pump();
    windows.ClearLog();
    InvalidateRect(top, nullptr, FALSE);
    UpdateWindow(top);
    EXPECT_EQ(windows.Messages(top, {WM_PAINT}).size(), 1u);
    // The first call painted and so emptied the update region; with nothing invalid, this one
    // sends no WM_PAINT.
    UpdateWindow(top);
    EXPECT_EQ(windows.Messages(top, {WM_PAINT}).size(), 1u);
}

TEST_F(Painting, AWindowDcDrawsOnlyWhereTheWindowShows) {
    HWND back = windows.TopLevel(RECT{0, 20, 176, 200});
    HWND child = windows.Child(back, 1, RECT{10, 10, 40, 40});
    Pump();
    HDC dc = GetDC(back);
    EXPECT_EQ(WindowFromDC(dc), back);
    RECT all{0, 0, 176, 180};
    HBRUSH brush = CreateSolidBrush(kGreen);
    // The rectangle covers the child too, but the child's pixels keep the class background because
    // the DC is clipped to where back itself shows.
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    EXPECT_EQ(ReleaseDC(back, dc), 1);
    // The first release ended the DC, so a second one with the same handle is refused.
    EXPECT_EQ(ReleaseDC(back, dc), 0);
    EXPECT_EQ(At(0, 20), Pixel(kGreen));
    EXPECT_EQ(At(20, 40), Pixel(GetSysColor(COLOR_WINDOW)));
    EXPECT_EQ(At(0, 10), Pixel(GetSysColor(COLOR_ACTIVECAPTION))); // the status bar
    (void)child;
}

// A paint handler that threw before EndPaint, or a GetDC never released, leaves no DC
// behind its window.
TEST_F(Painting, DestroyingAWindowClosesTheDcsStillOpenOnIt) {
    HWND back = windows.TopLevel(RECT{0, 20, 176, 200});
    HWND child = windows.Child(back, 1, RECT{10, 10, 40, 40});
    Pump();
    // Counted after the windows exist and have painted, so the difference comes only from the
    // three DCs opened below.
    harness::LiveResources before = harness::CountLiveResources();
    HDC own = GetDC(back);
    HDC childs = GetDC(child);
    InvalidateRect(back, nullptr, FALSE);
    PAINTSTRUCT paint;
    HDC painting = BeginPaint(back, &paint);
    ASSERT_EQ(harness::CountLiveResources().deviceContexts, before.deviceContexts + 3);

    // Destroying back destroys its child as well, so childs is closed along with the two DCs of
    // back, including the one still inside BeginPaint.
    DestroyWindow(back);

    EXPECT_EQ(harness::CountLiveResources().deviceContexts, before.deviceContexts);
    for (HDC dc : {own, childs, painting}) {
        EXPECT_EQ(WindowFromDC(dc), nullptr);
        EXPECT_EQ(ReleaseDC(nullptr, dc), 0);
    }
}

TEST_F(Painting, TheStatusBarRepaintsWhenTheForegroundCaptionChanges) {
    HWND top = windows.TopLevel(RECT{0, 20, 176, 200});
    Pump();
    HWND bar = FindWindowW(u"StatusBar", nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetForegroundWindow(), top);
    windows.Harness().TakePresented();
    SetWindowTextW(top, u"Athlete 2");
    Pump();
    gdi::Region presented = windows.Harness().TakePresented();
    // The presented bounds are exactly the bar's 176 by 20 pixels, so changing the caption
    // repaints nothing of the window itself.
    EXPECT_TRUE(SameRect(presented.Bounds(), RECT{0, 0, 176, 20}));
    EXPECT_GT(CaptionTextPixels(), 20);

    // With an empty caption, a count of zero proves that the old glyphs were erased and not merely
    // drawn over.
    SetWindowTextW(top, u"");
    Pump();
    EXPECT_EQ(CaptionTextPixels(), 0);
}

} // namespace
} // namespace platform::window::testing
