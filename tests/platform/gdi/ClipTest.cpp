/*
 * Checks that drawing through a DC changes only pixels inside its clip, and that saved DC state
 * comes back whole. A typical test narrows the clip on a small canvas, draws over more than the
 * clip covers and compares the pixels as text rows. The order of calls counts: intersecting and
 * excluding work on the clip left by earlier calls, while selecting a region replaces it.
 * Rectangles given to a DC are logical and move with the viewport origin, but a region selected as
 * clip is in device coordinates.
 */
#include "Canvas.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

using gdi_test::Canvas;
using gdi_test::Picture;
using platform::gdi::Region;
using platform::gdi::Surface;
using Rows = std::vector<std::string>;

namespace {

void FillWhite(Surface& surface) {
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            surface.SetPixel(x, y, 0xFFFFFF);
        }
    }
}

} // namespace

TEST(Clipping, AWindowDcDrawsOnlyInsideItsPaintRegionAndTheSurface) {
    Surface screen(8, 4);
    FillWhite(screen);
    // The client area starts at (2, 1); the part to paint is two pieces, one partly off
    // the surface.
    Region paint(RECT{3, 1, 5, 3});
    // The surface ends at (8, 4), so of this piece just 6..8 x 2..4 can be drawn.
    paint.Union(RECT{6, 2, 12, 9});
    const HDC dc = platform::gdi::CreateSurfaceDC(screen, POINT{2, 1}, paint);
    const RECT everything{-10, -10, 20, 20};
    EXPECT_TRUE(FillRect(dc, &everything, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH))));
    EXPECT_EQ(Picture(screen), (Rows{"........", "...##...", "...##.##", "......##"}));

    // The box comes back in client coordinates: the drawable pieces span 3..8 x 1..4 on the
    // surface, and taking off the origin (2, 1) leaves 1..6 x 0..3.
    RECT box{};
    EXPECT_EQ(GetClipBox(dc, &box), COMPLEXREGION);
    EXPECT_EQ(box.left, 1);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 6);
    EXPECT_EQ(box.bottom, 3);
    // Client (0, 0) is surface (2, 1), one column left of the first piece.
    EXPECT_EQ(GetPixel(dc, 0, 0), CLR_INVALID) << "outside the paint region";
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(0, 0, 0));
    platform::gdi::DestroySurfaceDC(dc);
    EXPECT_EQ(platform::gdi::FromHandle(dc), nullptr);
}

TEST(Clipping, IntersectClipRectTakesLogicalCoordinatesThroughTheViewport) {
    Canvas canvas(6, 4);
    POINT previous{9, 9};
    ASSERT_TRUE(SetViewportOrgEx(canvas.Dc(), 2, 1, &previous));
    EXPECT_EQ(previous.x, 0);
    // With the origin at (2, 1) this is device 2..4 x 1..3.
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 0, 0, 2, 2), SIMPLEREGION);
    // Logical (-2, -1) is device (0, 0), so the fill asks for the whole canvas and the clip alone
    // limits it.
    ASSERT_TRUE(PatBlt(canvas.Dc(), -2, -1, 6, 4, BLACKNESS));
    EXPECT_EQ(canvas.Rows(), (Rows{"......", "..##..", "..##..", "......"}));

    RECT box{};
    GetClipBox(canvas.Dc(), &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, 2);
    EXPECT_EQ(box.bottom, 2);
    // A second intersection narrows the first; one outside it leaves nothing.
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 1, 0, 5, 5), SIMPLEREGION);
    // The clip has shrunk to logical 1..2 x 0..2, and this rectangle starts at x 4.
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 4, 0, 5, 5), NULLREGION);
}

TEST(Clipping, ExcludeClipRectAndSelectClipRgnShapeTheClip) {
    Canvas canvas(5, 3);
    // Taking three pixels out of the middle row leaves a ring, which one rectangle cannot
    // describe.
    EXPECT_EQ(ExcludeClipRect(canvas.Dc(), 1, 1, 4, 2), COMPLEXREGION);
    ASSERT_TRUE(PatBlt(canvas.Dc(), 0, 0, 5, 3, BLACKNESS));
    EXPECT_EQ(canvas.Rows(), (Rows{"#####", "#...#", "#####"}));

    canvas.Fill(RGB(255, 255, 255));
    const HRGN region = CreateRectRgn(3, 0, 1, 2); // corners in either order
    // Replaces the clip instead of narrowing it: pixels 1 and 2 of row 1, excluded above, can be
    // drawn again.
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), region), SIMPLEREGION);
    // The DC keeps its own copy of the region.
    DeleteObject(region);
    ASSERT_TRUE(PatBlt(canvas.Dc(), 0, 0, 5, 3, BLACKNESS));
    EXPECT_EQ(canvas.Rows(), (Rows{".##..", ".##..", "....."}));

    // A null region lifts the selected clip, so row 2, outside the last region, is open again.
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), nullptr), SIMPLEREGION);
    ASSERT_TRUE(PatBlt(canvas.Dc(), 0, 2, 5, 1, BLACKNESS));
    EXPECT_EQ(canvas.Rows()[2], "#####");
    EXPECT_EQ(SelectClipRgn(canvas.Dc(), reinterpret_cast<HRGN>(0x5000)), ERROR);
}

TEST(Clipping, RectVisibleTellsWhetherARectangleMeetsTheClip) {
    Canvas canvas(10, 6);
    ASSERT_TRUE(SetViewportOrgEx(canvas.Dc(), 1, 0, nullptr));
    const HRGN region = CreateRectRgn(0, 0, 0, 0);
    ASSERT_TRUE(SetRectRgn(region, 6, 4, 2, 0)); // device 2..6 x 0..4, corners in either order
    SelectClipRgn(canvas.Dc(), region);
    ExcludeClipRect(canvas.Dc(), 2, 1, 4, 3); // logical, so device 3..5 x 1..3
    struct Case {
        RECT rect; // logical
        BOOL visible;
    };
    // In logical coordinates the clip is 1..5 x 0..4 with a hole at 2..4 x 1..3. So {2, 1, 5, 3}
    // is visible through column 4 alone, and {5, 0, 9, 6} starts on the right edge, which is
    // already outside.
    const Case cases[] = {
        {{1, 0, 2, 1}, TRUE},  // the clip's top-left pixel
        {{2, 1, 4, 3}, FALSE}, // the hole
        {{2, 1, 5, 3}, TRUE},  // the hole and the column right of it
        {{5, 0, 9, 6}, FALSE}, // right of the clip
        {{0, 4, 9, 6}, FALSE}, // below it
        {{4, 3, 1, 1}, TRUE},  // corners in either order
        {{3, 3, 3, 3}, FALSE}, // empty
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RectVisible(canvas.Dc(), &c.rect), c.visible)
            << c.rect.left << "," << c.rect.top << " " << c.rect.right << "," << c.rect.bottom;
    }
    EXPECT_FALSE(RectVisible(canvas.Dc(), nullptr));
    EXPECT_FALSE(RectVisible(reinterpret_cast<HDC>(0x5000), &cases[0].rect));
    EXPECT_FALSE(SetRectRgn(reinterpret_cast<HRGN>(0x5000), 0, 0, 1, 1));
    DeleteObject(region);
}

TEST(Clipping, EveryDrawingOperationStaysInsideTheClip) {
    Canvas black(6, 6, RGB(0, 0, 0));
    // Each operation aims at the whole 6 x 6 canvas, so pixels outside the clip stay white only if
    // the operation keeps to it.
    const std::vector<std::pair<const char*, std::function<void(HDC)>>> operations{
        {"FillRect",
         [](HDC dc) {
             const RECT all{0, 0, 6, 6};
             FillRect(dc, &all, reinterpret_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
         }},
        {"PatBlt", [](HDC dc) { PatBlt(dc, 0, 0, 6, 6, BLACKNESS); }},
        {"BitBlt", [&](HDC dc) { BitBlt(dc, 0, 0, 6, 6, black.Dc(), 0, 0, SRCCOPY); }},
        {"StretchBlt",
         [&](HDC dc) { StretchBlt(dc, 0, 0, 6, 6, black.Dc(), 0, 0, 3, 3, SRCCOPY); }},
        {"LineTo",
         [](HDC dc) {
             // LineTo leaves out its end point, so a line to x 6 still fills column 5.
             for (int y = 0; y < 6; ++y) {
                 MoveToEx(dc, 0, y, nullptr);
                 LineTo(dc, 6, y);
             }
         }},
        {"Diagonals",
         [](HDC dc) {
             // Pixel (x, y) lies on the diagonal that starts at x - y, which is -5 to 5 on this
             // canvas, so together these lines reach every pixel.
             for (int x = -6; x < 6; ++x) {
                 MoveToEx(dc, x, 0, nullptr);
                 LineTo(dc, x + 6, 6);
             }
         }},
        {"Rectangle",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             Rectangle(dc, 0, 0, 6, 6);
         }},
        {"Polygon",
         [](HDC dc) {
             SelectObject(dc, GetStockObject(BLACK_BRUSH));
             const POINT square[] = {{0, 0}, {6, 0}, {6, 6}, {0, 6}};
             Polygon(dc, square, 4);
         }},
        {"SetPixel",
         [](HDC dc) {
             for (int y = 0; y < 6; ++y) {
                 for (int x = 0; x < 6; ++x) {
                     SetPixel(dc, x, y, RGB(0, 0, 0));
                 }
             }
         }},
        {"BlendMask",
         [](HDC dc) {
             const std::vector<std::uint8_t> coverage(36, 255);
             platform::gdi::FromHandle(dc)->BlendMask(0, 0, 6, 6, coverage.data(), 6, RGB(0, 0, 0));
         }},
        {"DrawEdge",
         [](HDC dc) {
             RECT all{0, 0, 6, 6};
             // The edge lines take up the outer two pixels on each side, all outside the clip.
             // BF_MIDDLE fills the inside, without which (2, 2) would stay white.
             DrawEdge(dc, &all, EDGE_SUNKEN, BF_RECT | BF_MIDDLE);
         }},
    };
    for (const auto& [name, draw] : operations) {
        Canvas canvas(6, 6);
        // Leaves three pixels, (2, 2), (3, 2) and (2, 3). The missing corner catches an operation
        // that clips to the bounding box alone.
        IntersectClipRect(canvas.Dc(), 2, 2, 4, 4);
        ExcludeClipRect(canvas.Dc(), 3, 3, 4, 4);
        draw(canvas.Dc());
        const Rows rows = canvas.Rows({{RGB(255, 255, 255), '.'}});
        for (int y = 0; y < 6; ++y) {
            for (int x = 0; x < 6; ++x) {
                const bool inside = x >= 2 && x < 4 && y >= 2 && y < 4 && !(x == 3 && y == 3);
                if (!inside) {
                    EXPECT_EQ(rows[y][x], '.') << name << " at " << x << "," << y;
                }
            }
        }
        // Without this, an operation that drew nothing at all would pass.
        EXPECT_NE(rows[2][2], '.') << name << " drew inside the clip";
    }
}

TEST(SaveDC, RestoreBringsBackClipViewportColoursAndObjects) {
    Canvas canvas(4, 2);
    const HDC dc = canvas.Dc();
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    // The result is the number of states now saved, and it names this one for RestoreDC.
    const int level = SaveDC(dc);
    EXPECT_EQ(level, 1);
    SelectObject(dc, red);
    SetTextColor(dc, RGB(1, 2, 3));
    SetBkMode(dc, TRANSPARENT);
    SetViewportOrgEx(dc, 3, 0, nullptr);
    IntersectClipRect(dc, 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(dc), 2);
    SetTextColor(dc, RGB(4, 5, 6));

    // A negative number counts back from the latest save, so -1 undoes just the second text
    // colour. The first state stays saved and is then restored by its level.
    ASSERT_TRUE(RestoreDC(dc, -1));
    EXPECT_EQ(GetTextColor(dc), RGB(1, 2, 3));
    ASSERT_TRUE(RestoreDC(dc, level));
    EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(dc), OPAQUE);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    POINT origin{};
    GetViewportOrgEx(dc, &origin);
    EXPECT_EQ(origin.x, 0);
    ASSERT_TRUE(PatBlt(dc, 0, 0, 4, 2, BLACKNESS));
    EXPECT_EQ(canvas.Rows(), (Rows{"####", "####"})) << "the clip is whole again";

    // Both saved states are used up by now, so level 1 names nothing; 0 is no level at all.
    EXPECT_FALSE(RestoreDC(dc, 1)) << "nothing left to restore";
    EXPECT_FALSE(RestoreDC(dc, 0));
    EXPECT_TRUE(DeleteObject(red));
}

TEST(SaveDC, ScopedStateUndoesAPaintRoutineThatReturnsEarly) {
    Canvas canvas(2, 2);
    const HDC dc = canvas.Dc();
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(9, 9, 9));
    // Changes the DC and leaves by one of two ways; either way the end of the scope runs the
    // destructor of saved, which has to undo the changes.
    const auto paint = [&](bool early) {
        platform::gdi::ScopedDcState saved(dc);
        SelectObject(dc, pen);
        SetBkColor(dc, RGB(7, 7, 7));
        IntersectClipRect(dc, 0, 0, 1, 1);
        if (early) {
            return;
        }
        SetTextColor(dc, RGB(8, 8, 8));
    };
    for (const bool early : {true, false}) {
        paint(early);
        EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), GetStockObject(BLACK_PEN));
        EXPECT_EQ(GetBkColor(dc), RGB(255, 255, 255));
        EXPECT_EQ(GetTextColor(dc), RGB(0, 0, 0));
        RECT box{};
        GetClipBox(dc, &box);
        // Inside paint the clip ended at x 1, so 2 shows the full width is back.
        EXPECT_EQ(box.right, 2);
    }
    EXPECT_TRUE(DeleteObject(pen));
}

// Coordinates from far outside the bitmap neither overflow nor make the work grow with the
// size asked for: only the pixels inside the clip are visited.
TEST(Clipping, FarAwayCoordinatesAreCheapAndExact) {
    constexpr int kFar = 1'000'000'000;
    Canvas canvas(6, 6);
    // Both ends lie on the main diagonal, so the line crosses the canvas from (0, 0) to (5, 5).
    MoveToEx(canvas.Dc(), -kFar, -kFar, nullptr);
    LineTo(canvas.Dc(), kFar, kFar);
    EXPECT_EQ(canvas.Rows(), (Rows{"#.....", ".#....", "..#...", "...#..", "....#.", ".....#"}));

    canvas.Fill(RGB(255, 255, 255));
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    // Runs to (300000000, 100000000), a slope of one third, and each column takes the nearest row:
    // x 1 gives 0.33, row 0; x 2 gives 0.67, row 1; x 5 gives 1.67, row 2.
    LineTo(canvas.Dc(), kFar / 10 * 3, kFar / 10);
    EXPECT_EQ(canvas.Rows(), (Rows{"##....", "..###.", ".....#", "......", "......", "......"}));

    Canvas source(2, 2, RGB(0, 0, 0));
    canvas.Fill(RGB(255, 255, 255));
    EXPECT_TRUE(StretchBlt(canvas.Dc(), -kFar, -kFar, 2 * kFar, 2 * kFar, source.Dc(), 0, 0, 2, 2,
                           SRCCOPY));
    EXPECT_EQ(canvas.At(5, 5), RGB(0, 0, 0));
    const int extreme = std::numeric_limits<int>::max();
    EXPECT_TRUE(
        BitBlt(canvas.Dc(), extreme, extreme, extreme, extreme, source.Dc(), -extreme, 0, SRCCOPY));
    // The smallest int plus the largest is -1, so this fill ends left of column 0.
    EXPECT_TRUE(PatBlt(canvas.Dc(), std::numeric_limits<int>::min(), 0, extreme, 3, WHITENESS));
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 0)) << "both blits lie wholly off the bitmap";
    SetViewportOrgEx(canvas.Dc(), extreme, extreme, nullptr);
    // With the origin at the largest int, the left and top edges come to device -1, while the
    // right and bottom edges add up to more than an int holds. The sums must not wrap, or the
    // rectangle would miss the canvas.
    const RECT all{std::numeric_limits<int>::min(), std::numeric_limits<int>::min(), extreme,
                   extreme};
    EXPECT_TRUE(FillRect(canvas.Dc(), &all, reinterpret_cast<HBRUSH>(GetStockObject(GRAY_BRUSH))));
    // Logical 0 is now far to the right of the canvas, so nothing of the clip is left.
    EXPECT_EQ(IntersectClipRect(canvas.Dc(), 0, 0, extreme, extreme), NULLREGION);
    // Read from the surface rather than through the DC, whose clip is empty by now.
    EXPECT_EQ(canvas.At(0, 5), RGB(128, 128, 128)) << "the shifted rectangle still covers it";
}
