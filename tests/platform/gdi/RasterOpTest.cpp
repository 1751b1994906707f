// Raster operations on known pixels. Pattern 0xF0, source 0xCC and destination 0xAA in every
// channel make each result channel equal to the operation's truth table.
#include "Canvas.h"

#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

using gdi_test::Canvas;

namespace {

struct RopCase {
    const char* name;
    DWORD rop;
    BYTE expected;
};

constexpr COLORREF Grey(BYTE level) {
    return RGB(level, level, level);
}

class RasterOperation : public testing::TestWithParam<RopCase> {};

} // namespace

TEST_P(RasterOperation, CombinesPatternSourceAndDestination) {
    const RopCase& c = GetParam();
    Canvas destination(5, 2, Grey(0xAA));
    Canvas source(5, 2, Grey(0xCC));
    const HBRUSH brush = CreateSolidBrush(Grey(0xF0));
    const HGDIOBJ previous = SelectObject(destination.Dc(), brush);

    ASSERT_TRUE(BitBlt(destination.Dc(), 1, 0, 3, 2, source.Dc(), 0, 0, c.rop));

    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(destination.At(0, y), Grey(0xAA)) << "left of the block is untouched";
        for (int x = 1; x < 4; ++x) {
            EXPECT_EQ(destination.At(x, y), Grey(c.expected)) << x << "," << y;
        }
        EXPECT_EQ(destination.At(4, y), Grey(0xAA)) << "right of the block is untouched";
    }
    SelectObject(destination.Dc(), previous);
    DeleteObject(brush);
}

INSTANTIATE_TEST_SUITE_P(
    Gdi, RasterOperation,
    testing::Values(RopCase{"SrcCopy", SRCCOPY, 0xCC}, RopCase{"SrcAnd", SRCAND, 0x88},
                    RopCase{"SrcPaint", SRCPAINT, 0xEE}, RopCase{"SrcInvert", SRCINVERT, 0x66},
                    RopCase{"SrcErase", SRCERASE, 0x44}, RopCase{"NotSrcCopy", NOTSRCCOPY, 0x33},
                    RopCase{"NotSrcErase", NOTSRCERASE, 0x11},
                    RopCase{"MergeCopy", MERGECOPY, 0xC0}, RopCase{"MergePaint", MERGEPAINT, 0xBB},
                    RopCase{"PatCopy", PATCOPY, 0xF0}, RopCase{"PatPaint", PATPAINT, 0xFB},
                    RopCase{"PatInvert", PATINVERT, 0x5A}, RopCase{"DstInvert", DSTINVERT, 0x55},
                    RopCase{"Blackness", BLACKNESS, 0x00}, RopCase{"Whiteness", WHITENESS, 0xFF},
                    RopCase{"DestinationAndNotSource", 0x00220326, 0x22},
                    RopCase{"PatternSelectsSourceOrDestination", 0x00CA0749, 0xCA},
                    RopCase{"SourceSelectsDestinationOrPattern", 0x00B8074A, 0xB8}),
    [](const testing::TestParamInfo<RopCase>& info) { return info.param.name; });

TEST(RasterOperation, CopyKeepsEachChannelInPlace) {
    Canvas destination(1, 1);
    Canvas source(1, 1, RGB(1, 2, 3));
    ASSERT_TRUE(BitBlt(destination.Dc(), 0, 0, 1, 1, source.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(destination.At(0, 0), RGB(1, 2, 3));
    EXPECT_EQ(GetPixel(destination.Dc(), 0, 0), RGB(1, 2, 3));
}

TEST(RasterOperation, PatBltRefusesOperationsThatReadASource) {
    Canvas canvas(2, 2, RGB(10, 20, 30));
    EXPECT_FALSE(PatBlt(canvas.Dc(), 0, 0, 2, 2, SRCCOPY));
    EXPECT_EQ(canvas.At(0, 0), RGB(10, 20, 30));
    EXPECT_TRUE(PatBlt(canvas.Dc(), 0, 0, 2, 2, DSTINVERT));
    EXPECT_EQ(canvas.At(1, 1), RGB(245, 235, 225));
}

// One-bit bitmaps meet colour ones as masks: a colour source becomes white where it equals
// its DC's background colour, and a one-bit source paints in the destination's text colour
// (black pixels) and background colour (white pixels).
TEST(RasterOperation, OneBitMasksConvertThroughTheDcColours) {
    Canvas image(4, 1);
    SetPixel(image.Dc(), 1, 0, RGB(10, 200, 30));
    SetPixel(image.Dc(), 2, 0, RGB(254, 255, 255));
    const HBITMAP mask = CreateBitmap(4, 1, 1, 1, nullptr);
    const HDC maskDc = CreateCompatibleDC(image.Dc());
    const HGDIOBJ previous = SelectObject(maskDc, mask);
    SetBkColor(image.Dc(), RGB(255, 255, 255));
    ASSERT_TRUE(BitBlt(maskDc, 0, 0, 4, 1, image.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(GetPixel(maskDc, 0, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(maskDc, 1, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(maskDc, 2, 0), RGB(0, 0, 0)) << "only the exact background colour";
    EXPECT_EQ(GetPixel(maskDc, 3, 0), RGB(255, 255, 255));

    Canvas painted(4, 1, RGB(9, 9, 9));
    SetTextColor(painted.Dc(), RGB(200, 0, 0));
    SetBkColor(painted.Dc(), RGB(0, 0, 200));
    ASSERT_TRUE(BitBlt(painted.Dc(), 0, 0, 4, 1, maskDc, 0, 0, SRCCOPY));
    EXPECT_EQ(painted.At(0, 0), RGB(0, 0, 200));
    EXPECT_EQ(painted.At(1, 0), RGB(200, 0, 0));

    SelectObject(maskDc, previous);
    DeleteDC(maskDc);
    DeleteObject(mask);
}

// The splits list lays its tree over a backdrop: where the tree's image is white the
// backdrop shows, elsewhere the tree's own pixels. Built from a one-bit mask of the white
// pixels and three blits.
TEST(RasterOperation, MaskCombinationShowsTheBackdropWhereTheImageIsWhite) {
    const COLORREF text = RGB(20, 40, 60);
    const COLORREF picture = RGB(100, 150, 200);
    Canvas tree(6, 1);
    SetPixel(tree.Dc(), 1, 0, text);
    SetPixel(tree.Dc(), 4, 0, RGB(0, 0, 0));
    Canvas backdrop(6, 1);
    for (int x = 3; x < 6; ++x) {
        SetPixel(backdrop.Dc(), x, 0, picture);
    }

    const HBITMAP mask = CreateBitmap(6, 1, 1, 1, nullptr);
    const HDC maskDc = CreateCompatibleDC(tree.Dc());
    const HGDIOBJ previous = SelectObject(maskDc, mask);
    SetBkColor(tree.Dc(), RGB(255, 255, 255));
    ASSERT_TRUE(BitBlt(maskDc, 0, 0, 6, 1, tree.Dc(), 0, 0, SRCCOPY));
    // Backdrop kept under the white pixels only, tree kept off them, then both together.
    ASSERT_TRUE(BitBlt(backdrop.Dc(), 0, 0, 6, 1, maskDc, 0, 0, SRCAND));
    ASSERT_TRUE(BitBlt(tree.Dc(), 0, 0, 6, 1, maskDc, 0, 0, 0x00220326));
    ASSERT_TRUE(BitBlt(tree.Dc(), 0, 0, 6, 1, backdrop.Dc(), 0, 0, SRCPAINT));

    const COLORREF expected[] = {RGB(255, 255, 255), text,   RGB(255, 255, 255), picture,
                                 RGB(0, 0, 0),       picture};
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(tree.At(x, 0), expected[x]) << x;
    }
    SelectObject(maskDc, previous);
    DeleteDC(maskDc);
    DeleteObject(mask);
}
