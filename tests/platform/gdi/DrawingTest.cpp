/*
 * Checks the GDI drawing calls by painting on a tiny canvas and comparing the result with rows of
 * characters, one per pixel, where '#' is black, '.' is white and a Legend names further colours.
 * Lines, shapes, edges and brushes are compared as whole pictures, while the coverage blending and
 * one-bit tests read single pixels. A typical test selects its pen or brush into the canvas DC,
 * draws, and then reads the bitmap back. The system colour lookup is not tied to a DC, so the test
 * that replaces it has to put the default back before it ends.
 */
#include "Canvas.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SystemColours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using gdi_test::Canvas;
using gdi_test::Legend;
using gdi_test::Picture;
using Rows = std::vector<std::string>;

namespace {

// One line to draw on a 5 by 5 canvas, with the picture it must leave. GoogleTest uses the name as
// a test name suffix, so it has to be unique within the suite and made of letters, digits or
// underscores.
struct LineCase {
    const char* name;
    POINT from;
    POINT to;
    Rows expected;
};

class Line : public testing::TestWithParam<LineCase> {};

} // namespace

// Draws one line per case and checks both the pixels and the position left behind. LineTo leaves
// out its end pixel so that joined lines don't paint the shared point twice. Right goes from x 1
// to 4 and paints 1, 2 and 3, while Left goes from 3 to 0 and paints 3, 2 and 1, so swapping the
// ends changes the picture in general.
TEST_P(Line, DrawsFromTheStartUpToButNotIncludingTheEnd) {
    const LineCase& c = GetParam();
    Canvas canvas(5, 5);
    MoveToEx(canvas.Dc(), c.from.x, c.from.y, nullptr);
    ASSERT_TRUE(LineTo(canvas.Dc(), c.to.x, c.to.y));
    EXPECT_EQ(canvas.Rows(), c.expected);
    POINT position{};
    // MoveToEx hands back the old position through its last argument. The move to 0, 0 is only a
    // way to read it.
    MoveToEx(canvas.Dc(), 0, 0, &position);
    EXPECT_EQ(position.x, c.to.x) << "the end becomes the current position";
    EXPECT_EQ(position.y, c.to.y);
}

// Shallow and Steep pin the rounding: from 0, 0 to 3, 1 the ideal y is 0.33 at x 1 and 0.67 at x
// 2, so the second pixel stays on row 0 and the third drops to row 1. NoLength paints nothing
// because its only pixel is the excluded end. OffTheBitmap starts and ends outside, so the line
// must be clipped to columns 0 to 4 and still report x 9 as its position.
INSTANTIATE_TEST_SUITE_P(
    Gdi, Line,
    testing::Values(
        LineCase{"Right", {1, 2}, {4, 2}, {".....", ".....", ".###.", ".....", "....."}},
        LineCase{"Left", {3, 2}, {0, 2}, {".....", ".....", ".###.", ".....", "....."}},
        LineCase{"Down", {2, 0}, {2, 3}, {"..#..", "..#..", "..#..", ".....", "....."}},
        LineCase{"Up", {2, 4}, {2, 1}, {".....", ".....", "..#..", "..#..", "..#.."}},
        LineCase{"Diagonal", {0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        LineCase{"AntiDiagonal", {4, 0}, {0, 4}, {"....#", "...#.", "..#..", ".#...", "....."}},
        LineCase{"Shallow", {0, 0}, {3, 1}, {"##...", "..#..", ".....", ".....", "....."}},
        LineCase{"Steep", {0, 0}, {1, 3}, {"#....", "#....", ".#...", ".....", "....."}},
        LineCase{"NoLength", {2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}},
        LineCase{"OffTheBitmap", {-3, 1}, {9, 1}, {".....", "#####", ".....", ".....", "....."}}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.name; });

// A pen 3 wide reaches one pixel to every side of the thin line. The thin line covers x 1 to 3 on
// row 2, so the wide one covers columns 0 to 4 on rows 1 to 3.
TEST(Pen, WideLinesAreCentredAndNullPensDrawNothing) {
    Canvas canvas(6, 5);
    const HPEN wide = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
    const HGDIOBJ previous = SelectObject(canvas.Dc(), wide);
    MoveToEx(canvas.Dc(), 1, 2, nullptr);
    LineTo(canvas.Dc(), 4, 2);
    EXPECT_EQ(canvas.Rows(), (Rows{"......", "#####.", "#####.", "#####.", "......"}));

    canvas.Fill(RGB(255, 255, 255));
    // Selecting the null pen also takes the wide pen out of the DC, so the DeleteObject below
    // frees a pen that is no longer in use.
    SelectObject(canvas.Dc(), GetStockObject(NULL_PEN));
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    LineTo(canvas.Dc(), 5, 0);
    const POINT box[] = {{0, 0}, {5, 0}, {5, 4}};
    Polyline(canvas.Dc(), box, 3);
    EXPECT_EQ(canvas.Rows()[0], "......");
    SelectObject(canvas.Dc(), previous);
    DeleteObject(wide);
    EXPECT_EQ(CreatePen(7, 1, 0), nullptr) << "unknown style";
}

// The rectangle spans columns 1 to 4 and rows 1 to 3, since the right and bottom edges are
// exclusive. With the null pen the filled area is one pixel smaller at the right and bottom,
// columns 1 to 3 and rows 1 to 2, as in Windows. With the null brush the inside keeps the canvas
// white.
TEST(Rectangle, OutlinesWithThePenInsideTheRightAndBottomEdgesAndFillsWithTheBrush) {
    const Legend grey{{RGB(128, 128, 128), 'g'}};
    struct Case {
        const char* name;
        int pen;
        int brush;
        Rows expected;
    };
    const Case cases[] = {
        {"PenAndBrush", BLACK_PEN, GRAY_BRUSH, {"......", ".####.", ".#gg#.", ".####.", "......"}},
        {"NoPen", NULL_PEN, GRAY_BRUSH, {"......", ".ggg..", ".ggg..", "......", "......"}},
        {"NoBrush", BLACK_PEN, NULL_BRUSH, {"......", ".####.", ".#..#.", ".####.", "......"}},
    };
    for (const Case& c : cases) {
        // A new canvas for each case keeps the pixels and selected objects of the last one out of
        // the comparison.
        Canvas canvas(6, 5);
        SelectObject(canvas.Dc(), GetStockObject(c.pen));
        SelectObject(canvas.Dc(), GetStockObject(c.brush));
        // The corners are passed bottom right first, so the call has to put them in order before
        // it draws.
        ASSERT_TRUE(Rectangle(canvas.Dc(), 5, 4, 1, 1)) << c.name;
        EXPECT_EQ(canvas.Rows(grey), c.expected) << c.name;
    }
}

// The null pen shows the fill alone and the null brush shows the outline alone, so each rule is
// checked without the other covering it.
TEST(Polygon, FillsPixelsWhoseCentresAreInsideAndOutlinesEveryCorner) {
    Canvas filled(5, 5);
    SelectObject(filled.Dc(), GetStockObject(NULL_PEN));
    SelectObject(filled.Dc(), GetStockObject(BLACK_BRUSH));
    // Pixel centres lie at half coordinates. On row 0, y is 0.5 and the upper edge is at x 1, so
    // only the centre at 0.5 is inside. On row 1 the edge is at x 3, which takes in 0.5, 1.5 and
    // 2.5 and gives three pixels.
    const POINT triangle[] = {{0, 0}, {0, 4}, {4, 2}};
    ASSERT_TRUE(Polygon(filled.Dc(), triangle, 3));
    EXPECT_EQ(filled.Rows(), (Rows{"#....", "###..", "###..", "#....", "....."}));

    Canvas outlined(5, 5);
    SelectObject(outlined.Dc(), GetStockObject(NULL_BRUSH));
    // The last point is not a repeat of the first, so Polygon must close the shape itself. The
    // outline includes the corners at 3, giving a square four pixels wide.
    const POINT square[] = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    ASSERT_TRUE(Polygon(outlined.Dc(), square, 4));
    EXPECT_EQ(outlined.Rows(), (Rows{"####.", "#..#.", "#..#.", "####.", "....."}));

    // One point is too few for a polygon even though the array holds more, and a null array is
    // refused whatever the count.
    EXPECT_FALSE(Polygon(outlined.Dc(), square, 1));
    EXPECT_FALSE(Polygon(outlined.Dc(), nullptr, 3));
}

// An edge is two rings one pixel wide, an outer and an inner, each with one colour for left and
// top and another for right and bottom. In the raised case the right and bottom sides own the
// corners they share with the top and left. BF_MIDDLE fills what the rings enclose, and BF_ADJUST
// shrinks the caller's rectangle by the sides drawn: 0, 0, 6, 5 becomes 2, 2, 4, 3 after two full
// rings, but loses only its last row when a single bottom side is drawn.
TEST(DrawEdge, PaintsTheRingsOfEachEdgeKind) {
    const Legend colours{{RGB(223, 223, 223), 'l'},
                         {RGB(128, 128, 128), 's'},
                         {RGB(192, 192, 192), 'f'},
                         {RGB(9, 9, 9), '-'}};
    struct Case {
        const char* name;
        UINT edge;
        UINT flags;
        Rows expected;
        RECT adjusted;
    };
    const Case cases[] = {
        {"Raised",
         EDGE_RAISED,
         BF_RECT | BF_MIDDLE | BF_ADJUST,
         {"lllll#", "l...s#", "l.ffs#", "lssss#", "######"},
         {2, 2, 4, 3}},
        {"Sunken",
         EDGE_SUNKEN,
         BF_RECT,
         {"sssss.", "s###l.", "s#--l.", "sllll.", "......"},
         {0, 0, 6, 5}},
        {"OuterBottomOnly",
         BDR_SUNKENOUTER,
         BF_BOTTOM | BF_ADJUST,
         {"------", "------", "------", "------", "......"},
         {0, 0, 6, 4}},
        {"Flat",
         EDGE_SUNKEN,
         BF_RECT | BF_FLAT,
         {"ssssss", "sffffs", "sf--fs", "sffffs", "ssssss"},
         {0, 0, 6, 5}},
    };
    for (const Case& c : cases) {
        // The background is a colour no edge uses, so a '-' in the picture proves that the pixel
        // was left alone.
        Canvas canvas(6, 5, RGB(9, 9, 9));
        RECT rect{0, 0, 6, 5};
        ASSERT_TRUE(DrawEdge(canvas.Dc(), &rect, c.edge, c.flags)) << c.name;
        EXPECT_EQ(canvas.Rows(colours), c.expected) << c.name;
        EXPECT_EQ(rect.left, c.adjusted.left) << c.name;
        EXPECT_EQ(rect.top, c.adjusted.top) << c.name;
        EXPECT_EQ(rect.right, c.adjusted.right) << c.name;
        EXPECT_EQ(rect.bottom, c.adjusted.bottom) << c.name;
    }
}

TEST(DrawEdge, FollowsTheInstalledSystemColours) {
    // The lookup ignores the index and gives one unusual colour, so a pixel of that colour can
    // only have come through it.
    platform::gdi::SetSystemColourLookup([](int) -> DWORD { return RGB(1, 2, 3); });
    Canvas canvas(2, 2);
    RECT rect{0, 0, 2, 2};
    DrawEdge(canvas.Dc(), &rect, BDR_RAISEDOUTER, BF_RECT);
    const RECT all{0, 0, 2, 2};
    Canvas filled(2, 2);
    // System colour brushes are passed as the colour index plus one, which keeps index 0 apart
    // from a null handle. Here index 15 travels as handle 16.
    FillRect(filled.Dc(), &all, reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(15 + 1)));
    // The default lookup goes back before the checks. The pixels are already painted, so they
    // still hold the test colour.
    platform::gdi::SetSystemColourLookup(nullptr);
    EXPECT_EQ(canvas.At(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(filled.At(1, 1), RGB(1, 2, 3)) << "a brush handle of 1 to 31 is a system colour";
}

// The dots are inverted pixels, which is why a second identical call restores the background. A
// border pixel is inverted when x + y is even: 0, 0 and 2, 0 are, 1, 0 is not, and on the bottom
// row, where y is 3, the odd columns 1 and 3 are.
TEST(DrawFocusRect, InvertsEveryOtherBorderPixelAndASecondCallRemovesIt) {
    Canvas canvas(5, 4);
    const RECT rect{0, 0, 5, 4};
    ASSERT_TRUE(DrawFocusRect(canvas.Dc(), &rect));
    EXPECT_EQ(canvas.Rows(), (Rows{"#.#.#", ".....", "#...#", ".#.#."}));
    ASSERT_TRUE(DrawFocusRect(canvas.Dc(), &rect));
    EXPECT_EQ(canvas.Rows(), (Rows{".....", ".....", ".....", "....."}));
    EXPECT_FALSE(DrawFocusRect(canvas.Dc(), nullptr));
}

TEST(PatternBrush, TilesFromTheDcOriginWhateverTheRectangleOrViewport) {
    const Legend colours{{RGB(255, 0, 0), 'r'},
                         {RGB(0, 255, 0), 'g'},
                         {RGB(0, 0, 255), 'b'},
                         {RGB(255, 255, 0), 'y'}};
    // The pattern: "rg" over "by".
    const std::uint32_t bits[] = {0x00FF0000, 0x0000FF00, 0x000000FF, 0x00FFFF00};
    const HBITMAP tile = CreateBitmap(2, 2, 1, 32, bits);
    const HBRUSH brush = CreatePatternBrush(tile);
    DeleteObject(tile); // the brush keeps its own copy
    // The pixel at 1, 1 takes column 1 of pattern row 1, which is 'y', and 1, 2 wraps round to row
    // 0 and takes 'g'. Had the pattern started at the rectangle's corner, the first pixel would be
    // 'r'.
    const Rows expected{".....", ".yby.", ".grg.", "....."};

    Canvas plain(5, 4);
    const RECT rect{1, 1, 4, 3};
    FillRect(plain.Dc(), &rect, brush);
    EXPECT_EQ(plain.Rows(colours), expected);

    Canvas shifted(5, 4);
    // The viewport moves the logical rectangle one pixel right onto the same device pixels as
    // before. The picture must match the plain one, so the pattern is tied to device coordinates
    // and not to the logical origin.
    SetViewportOrgEx(shifted.Dc(), 1, 0, nullptr);
    const RECT logical{0, 1, 3, 3};
    FillRect(shifted.Dc(), &logical, brush);
    EXPECT_EQ(shifted.Rows(colours), expected);

    // On a window DC the pattern starts at the window's origin on the screen.
    platform::gdi::Surface screen(7, 5);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            screen.SetPixel(x, y, 0xFFFFFF);
        }
    }
    // The DC origin at 2, 1 moves the rectangle to 3, 2 on the screen. That pixel is 1, 1 within
    // the window and takes 'y'; counted from the screen's corner it would be 'g'.
    const HDC window =
        platform::gdi::CreateSurfaceDC(screen, POINT{2, 1}, platform::gdi::Region(screen.Bounds()));
    FillRect(window, &rect, brush);
    EXPECT_EQ(Picture(screen, colours),
              (Rows{".......", ".......", "...yby.", "...grg.", "......."}));
    platform::gdi::DestroySurfaceDC(window);
    DeleteObject(brush);
}

// A set bit takes the background colour and a clear bit the text colour. The byte 0x80 starts with
// bits 1, 0, so row 0 is blue then red, and 0x40 starts with 0, 1, so the pixel at 1, 1 is blue.
TEST(PatternBrush, OneBitPatternsTakeTheDcColours) {
    // Rows padded to 16 bits, most significant bit first: white-black over black-white.
    const BYTE rows[] = {0x80, 0x00, 0x40, 0x00};
    const HBITMAP tile = CreateBitmap(2, 2, 1, 1, rows);
    const HBRUSH brush = CreatePatternBrush(tile);
    Canvas canvas(2, 2);
    SetTextColor(canvas.Dc(), RGB(255, 0, 0));
    SetBkColor(canvas.Dc(), RGB(0, 0, 255));
    const RECT all{0, 0, 2, 2};
    FillRect(canvas.Dc(), &all, brush);
    EXPECT_EQ(canvas.At(0, 0), RGB(0, 0, 255));
    EXPECT_EQ(canvas.At(1, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.At(1, 1), RGB(0, 0, 255));
    DeleteObject(brush);
    DeleteObject(tile);
}

// Black over white leaves 255 minus the coverage: 128 gives 127 and 64 gives 191. The mask holds a
// second row at full coverage, which must go unused because the height passed is 1.
TEST(BlendMask, WeighsTheColourByCoverage) {
    Canvas canvas(4, 2);
    const std::uint8_t coverage[] = {0, 128, 255, 64, 255, 255, 255, 255};
    platform::gdi::FromHandle(canvas.Dc())->BlendMask(0, 0, 4, 1, coverage, 4, RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
    EXPECT_EQ(canvas.At(1, 0), RGB(127, 127, 127));
    EXPECT_EQ(canvas.At(2, 0), RGB(0, 0, 0));
    EXPECT_EQ(canvas.At(3, 0), RGB(191, 191, 191));
    EXPECT_EQ(canvas.At(0, 1), RGB(255, 255, 255)) << "only one row was asked for";
}

// Every weight over backgrounds whose channels differ, each channel against the rounded
// weighted mean: red, green and blue are worked out together, so one channel spilling into
// another or a rounding off by one shows here.
TEST(BlendMask, EveryWeightGivesTheRoundedMeanInEachChannel) {
    const COLORREF colours[][2] = {{RGB(0, 0, 0), RGB(255, 255, 255)},
                                   {RGB(255, 255, 255), RGB(0, 0, 0)},
                                   {RGB(255, 0, 128), RGB(0, 255, 1)},
                                   {RGB(17, 200, 255), RGB(254, 3, 0)}};
    std::uint8_t coverage[256];
    for (int weight = 0; weight < 256; ++weight) {
        coverage[weight] = static_cast<std::uint8_t>(weight);
    }
    // Adding 127, half of 255 rounded down, before dividing rounds to the nearest value. No exact
    // half can occur because 255 is odd. For 255 over 0 at weight 128 this is (32640 + 127) / 255,
    // which gives 128.
    auto mean = [](int over, int under, int weight) {
        return (over * weight + under * (255 - weight) + 127) / 255;
    };
    for (const auto& [text, background] : colours) {
        // The canvas is 256 wide and the mask holds its own index, so the x of a pixel is also its
        // weight.
        Canvas canvas(256, 1, background);
        platform::gdi::FromHandle(canvas.Dc())->BlendMask(0, 0, 256, 1, coverage, 256, text);
        for (int weight = 0; weight < 256; ++weight) {
            const COLORREF expected = RGB(mean(GetRValue(text), GetRValue(background), weight),
                                          mean(GetGValue(text), GetGValue(background), weight),
                                          mean(GetBValue(text), GetBValue(background), weight));
            ASSERT_EQ(canvas.At(weight, 0), expected) << "weight " << weight;
        }
    }
}

// Text is mostly drawn over one background colour, whose blends are kept: a pixel of another
// colour under the same mask, and the same colour blended over another background next, must
// each still get their own mean.
TEST(BlendMask, EachPixelBlendsWithWhatLiesUnderIt) {
    const COLORREF text = RGB(20, 90, 200);
    const COLORREF backgrounds[] = {RGB(255, 255, 255), RGB(0, 128, 64), RGB(255, 255, 255)};
    std::uint8_t coverage[256];
    for (int weight = 0; weight < 256; ++weight) {
        coverage[weight] = static_cast<std::uint8_t>(weight);
    }
    auto mean = [](int over, int under, int weight) {
        return (over * weight + under * (255 - weight) + 127) / 255;
    };
    // Neighbouring entries are used as pairs, so white is first the main colour with green
    // between, and then green is the main colour with white between.
    for (std::size_t first = 0; first + 1 < std::size(backgrounds); ++first) {
        Canvas canvas(256, 1, backgrounds[first]);
        // Every third pixel lies over the next background instead.
        for (int x = 1; x < 256; x += 3) {
            SetPixel(canvas.Dc(), x, 0, backgrounds[first + 1]);
        }
        platform::gdi::FromHandle(canvas.Dc())->BlendMask(0, 0, 256, 1, coverage, 256, text);
        for (int weight = 0; weight < 256; ++weight) {
            // Picks the colour that the loop above put under this pixel: x 1, 4, 7 and so on hold
            // the next background.
            const COLORREF under = backgrounds[weight % 3 == 1 ? first + 1 : first];
            const COLORREF expected = RGB(mean(GetRValue(text), GetRValue(under), weight),
                                          mean(GetGValue(text), GetGValue(under), weight),
                                          mean(GetBValue(text), GetBValue(under), weight));
            ASSERT_EQ(canvas.At(weight, 0), expected) << "weight " << weight << " over " << under;
        }
    }
}

// The cut lies between the dark grey of 64, which turns black, and the middle grey of 128, which
// turns white.
TEST(OneBitTarget, ColoursBecomeBlackOrWhiteByBrightness) {
    const HBITMAP mask = CreateBitmap(4, 1, 1, 1, nullptr);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, mask);
    const int brushes[] = {WHITE_BRUSH, LTGRAY_BRUSH, DKGRAY_BRUSH, GRAY_BRUSH};
    const COLORREF expected[] = {RGB(255, 255, 255), RGB(255, 255, 255), RGB(0, 0, 0),
                                 RGB(255, 255, 255)};
    for (int x = 0; x < 4; ++x) {
        const RECT pixel{x, 0, x + 1, 1};
        FillRect(dc, &pixel, reinterpret_cast<HBRUSH>(GetStockObject(brushes[x])));
        EXPECT_EQ(GetPixel(dc, x, 0), expected[x]) << x;
    }
    // SetPixel returns the colour that was really stored. One strong channel does not make 200,
    // 10, 10 bright enough for white, so it comes back as black.
    EXPECT_EQ(SetPixel(dc, 0, 0, RGB(200, 10, 10)), RGB(0, 0, 0));
    SelectObject(dc, previous);
    DeleteDC(dc);
    DeleteObject(mask);
}
