/*
 * Checks block copies, stretches and bitmap creation by drawing small known patterns and comparing
 * the pixels, or the bytes behind them, with what is expected. The copy and stretch tests share a
 * strip of four colours whose rows differ from each other and from their mirror images, so a
 * shifted, mirrored or flipped result shows up in the text rows. The bitmap tests go both ways:
 * they write memory and read it through a DC, then draw through the DC and look at memory.
 */
#include "Canvas.h"

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using gdi_test::Canvas;
using gdi_test::Legend;
using Rows = std::vector<std::string>;

namespace {

const Legend kDigits{
    {RGB(255, 0, 0), 'r'}, {RGB(0, 255, 0), 'g'}, {RGB(0, 0, 255), 'b'}, {RGB(255, 255, 0), 'y'}};

// A 4 x 2 source: "rgby" over "bygr".
void PaintStrip(Canvas& canvas) {
    const COLORREF top[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 0)};
    const COLORREF bottom[] = {RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 0), RGB(255, 0, 0)};
    for (int x = 0; x < 4; ++x) {
        SetPixel(canvas.Dc(), x, 0, top[x]);
        SetPixel(canvas.Dc(), x, 1, bottom[x]);
    }
}

} // namespace

TEST(BitBlt, TakesOnlyTheSourcePartThatLiesOnTheSourceBitmap) {
    Canvas source(4, 2);
    PaintStrip(source);
    Canvas destination(6, 3);
    // Two columns left of the source and one row below it do not exist.
    ASSERT_TRUE(BitBlt(destination.Dc(), 0, 0, 6, 3, source.Dc(), -2, 0, SRCCOPY));
    // Copying starts at source x -2, so source column 0 lands in destination column 2. Pixels
    // without a source pixel keep their white.
    EXPECT_EQ(destination.Rows(kDigits), (Rows{"..rgby", "..bygr", "......"}));
}

TEST(BitBlt, OverlappingCopyWithinOneBitmapReadsThePixelsAsTheyWere) {
    Canvas canvas(6, 2);
    PaintStrip(canvas);
    // Source columns 0..3 go to columns 1..4 of the same bitmap. Copied in place from left to
    // right, the red of column 0 would be read again at each step and give "rrrrr.".
    ASSERT_TRUE(BitBlt(canvas.Dc(), 1, 0, 4, 2, canvas.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(canvas.Rows(kDigits), (Rows{"rrgby.", "bbygr."}));
    // Takes "bygr." from row 1, starting at column 1, up into row 0 and one column left.
    ASSERT_TRUE(BitBlt(canvas.Dc(), 0, 0, 5, 1, canvas.Dc(), 1, 1, SRCCOPY));
    EXPECT_EQ(canvas.Rows(kDigits), (Rows{"bygr..", "bbygr."}));
}

TEST(BitBlt, EmptyOrNegativeSizesDrawNothing) {
    Canvas source(2, 2, RGB(0, 0, 0));
    Canvas destination(2, 2);
    EXPECT_TRUE(BitBlt(destination.Dc(), 0, 0, 0, 2, source.Dc(), 0, 0, SRCCOPY));
    // Negative sizes do not mirror here as they do in StretchBlt. The source is black and the
    // destination white, so one copied pixel would show.
    EXPECT_TRUE(BitBlt(destination.Dc(), 2, 2, -2, -2, source.Dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(destination.Rows(), (Rows{"..", ".."}));
}

namespace {

// One stretch of the strip: the signed destination size, where a minus asks for mirroring, the
// source part, taken from row 0 down, and the rows expected on an 8 x 4 canvas.
struct StretchCase {
    const char* name;
    int width;
    int height;
    int sourceX;
    int sourceWidth;
    int sourceHeight;
    Rows expected;
};

class Stretch : public testing::TestWithParam<StretchCase> {};

} // namespace

TEST_P(Stretch, MapsEachPixelToTheSourcePixelUnderItsCentre) {
    const StretchCase& c = GetParam();
    Canvas source(4, 2);
    PaintStrip(source);
    Canvas destination(8, 4);
    // A negative width extends to the left of x, so the origin moves right by the same amount:
    // width -4 starts at x 4 and covers columns 0..3. Height works the same way, and each case
    // lands in the top left corner.
    const int x = c.width < 0 ? -c.width : 0;
    const int y = c.height < 0 ? -c.height : 0;
    ASSERT_TRUE(StretchBlt(destination.Dc(), x, y, c.width, c.height, source.Dc(), c.sourceX, 0,
                           c.sourceWidth, c.sourceHeight, SRCCOPY));
    EXPECT_EQ(destination.Rows(kDigits), c.expected);
}

// "Halve" shows the rule of centres: destination column 0 has its centre at 0.5, which is 1.0 in
// the source and picks column 1, and column 1 picks column 3. The single row picks source row 1
// likewise, so "bygr" yields "yr". In "ScaledPartlyOff" columns 4..7 fall on source columns 4 and
// 5, which do not exist, and stay white.
INSTANTIATE_TEST_SUITE_P(
    Gdi, Stretch,
    testing::Values(
        StretchCase{"Double", 8, 4, 0, 4, 2, {"rrggbbyy", "rrggbbyy", "bbyyggrr", "bbyyggrr"}},
        StretchCase{"Halve", 2, 1, 0, 4, 2, {"yr......", "........", "........", "........"}},
        StretchCase{
            "OneColumnAcross", 7, 2, 0, 1, 2, {"rrrrrrr.", "bbbbbbb.", "........", "........"}},
        StretchCase{"Mirrored", -4, 2, 0, 4, 2, {"ybgr....", "rgyb....", "........", "........"}},
        StretchCase{"Flipped", 4, -2, 0, 4, 2, {"bygr....", "rgby....", "........", "........"}},
        StretchCase{
            "SameSizePartlyOff", 6, 2, 1, 6, 2, {"gby.....", "ygr.....", "........", "........"}},
        StretchCase{
            "ScaledPartlyOff", 8, 2, 2, 4, 2, {"bbyy....", "ggrr....", "........", "........"}}),
    [](const testing::TestParamInfo<StretchCase>& info) { return info.param.name; });

TEST(DibSection, ThirtyTwoBitRowsFollowTheRequestedOrder) {
    struct Case {
        LONG height;
        int topRowInMemory;
    };
    // A negative height puts the top row first in memory, a positive one the bottom row, so of two
    // rows the top one is row 0 or row 1.
    for (const Case c : {Case{-2, 0}, Case{2, 1}}) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = 3;
        info.bmiHeader.biHeight = c.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        ASSERT_NE(bitmap, nullptr);
        ASSERT_NE(bits, nullptr);
        auto* pixels = static_cast<std::uint32_t*>(bits);
        // Three pixels make a row, so the top right pixel is index 2 or 5. Blue is the low byte
        // here, while a COLORREF has red there, so the read below also checks the conversion.
        pixels[c.topRowInMemory * 3 + 2] = 0x00112233; // top row, right: R 0x11, G 0x22, B 0x33

        const HDC dc = CreateCompatibleDC(nullptr);
        const HGDIOBJ previous = SelectObject(dc, bitmap);
        EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0x11, 0x22, 0x33)) << c.height;
        SetPixel(dc, 0, 1, RGB(0xAA, 0xBB, 0xCC));
        // Row 1 of the picture is the other row in memory: index 3 when the top row comes first, 0
        // when it comes last.
        EXPECT_EQ(pixels[(1 - c.topRowInMemory) * 3], 0x00AABBCCu) << "drawing reaches the bits";

        BITMAP description{};
        ASSERT_EQ(GetObjectW(bitmap, sizeof description, &description),
                  static_cast<int>(sizeof description));
        EXPECT_EQ(description.bmBits, bits);
        EXPECT_EQ(description.bmBitsPixel, 32);
        // Three pixels of four bytes; such rows need no padding.
        EXPECT_EQ(description.bmWidthBytes, 12);
        SelectObject(dc, previous);
        DeleteDC(dc);
        DeleteObject(bitmap);
    }
}

TEST(DibSection, TwentyFourBitBitsAreReadWhenSelectedAndWrittenWhenReleased) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 2;
    info.bmiHeader.biHeight = 2; // bottom-up
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    auto* bytes = static_cast<BYTE*>(bits);
    // Rows are padded to four bytes: 2 x 3 bytes, then 2 bytes of padding.
    const BYTE bottomLeft[] = {0x33, 0x22, 0x11};
    // In a bottom-up bitmap the first bytes are the bottom left pixel, (0, 1) through a DC, stored
    // as blue, green, red.
    std::memcpy(bytes, bottomLeft, 3);

    // A brush made before any DC held the bitmap sees the bytes too.
    const HBRUSH brush = CreatePatternBrush(bitmap);
    Canvas painted(2, 2);
    const RECT all{0, 0, 2, 2};
    FillRect(painted.Dc(), &all, brush);
    EXPECT_EQ(painted.At(0, 1), RGB(0x11, 0x22, 0x33));
    DeleteObject(brush);

    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(0x11, 0x22, 0x33));
    SetPixel(dc, 1, 0, RGB(0x44, 0x55, 0x66));
    // The bytes are compared after the bitmap has left the DC, the point by which the drawing has
    // to be in them.
    SelectObject(dc, previous);
    const BYTE topRight[] = {0x66, 0x55, 0x44};
    // The top row is second in memory, 8 bytes in, and x 1 adds 3 more.
    EXPECT_EQ(std::memcmp(bytes + 8 + 3, topRight, 3), 0);
    DeleteDC(dc);
    DeleteObject(bitmap);
}

TEST(DibSection, RefusesWhatItCannotHold) {
    struct Case {
        const char* what;
        WORD bitCount;
        LONG width;
        LONG height;
        DWORD compression;
    };
    // Each case spoils one thing in an otherwise plain request. The last asks for 100000 x 100000
    // pixels of four bytes, 40 billion bytes, more than a 32-bit size can count.
    for (const Case c :
         {Case{"8 bits", 8, 2, 2, BI_RGB}, Case{"no width", 32, 0, 2, BI_RGB},
          Case{"no height", 32, 2, 0, BI_RGB}, Case{"bit fields", 32, 2, 2, BI_BITFIELDS},
          Case{"too large", 32, 100000, 100000, BI_RGB}}) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = c.width;
        info.bmiHeader.biHeight = c.height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = c.bitCount;
        info.bmiHeader.biCompression = c.compression;
        // Starts out non-null, so the check below proves that a refusal clears the pointer.
        void* bits = &info;
        EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr)
            << c.what;
        EXPECT_EQ(bits, nullptr) << c.what;
    }
    EXPECT_EQ(CreateDIBSection(nullptr, nullptr, DIB_RGB_COLORS, nullptr, nullptr, 0), nullptr);
}

TEST(CreateBitmap, ReadsWordAlignedRowsOfOneOrThirtyTwoBits) {
    // Eight by two, one bit: rows 0x5555 and 0xAAAA as words (first byte is the left part).
    const WORD rows[] = {0x5555, 0xAAAA};
    const HBITMAP pattern = CreateBitmap(8, 2, 1, 1, rows);
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, pattern);
    // The highest bit of a byte is its leftmost pixel: 0x55 is 01010101, so x 0 is a 0, black, and
    // x 1 a 1, white. Row 1, from 0xAA, is the reverse.
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(255, 255, 255));
    EXPECT_EQ(GetPixel(dc, 0, 1), RGB(255, 255, 255));
    EXPECT_EQ(GetDeviceCaps(dc, BITSPIXEL), 1);
    SelectObject(dc, previous);

    const std::uint32_t colours[] = {0x00010203, 0x00040506};
    const HBITMAP colour = CreateBitmap(2, 1, 1, 32, colours);
    SelectObject(dc, colour);
    EXPECT_EQ(GetPixel(dc, 1, 0), RGB(4, 5, 6));
    SelectObject(dc, previous);

    // Refused in turn for eight bits a pixel, two planes and a negative width.
    EXPECT_EQ(CreateBitmap(2, 2, 1, 8, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(2, 2, 2, 1, nullptr), nullptr);
    EXPECT_EQ(CreateBitmap(-1, 2, 1, 32, nullptr), nullptr);
    DeleteDC(dc);
    DeleteObject(pattern);
    DeleteObject(colour);
}

TEST(CreateCompatibleBitmap, FollowsTheFormatOfTheDcItIsMadeFor) {
    const HDC fresh = CreateCompatibleDC(nullptr);
    Canvas colour(1, 1);
    struct Case {
        HDC dc;
        WORD bits;
    };
    // A fresh memory DC holds a monochrome bitmap until another is selected, so a bitmap made to
    // match it has one bit a pixel, not 32.
    for (const Case c : {Case{colour.Dc(), 32}, Case{fresh, 1}}) {
        const HBITMAP bitmap = CreateCompatibleBitmap(c.dc, 3, 2);
        BITMAP description{};
        ASSERT_TRUE(GetObjectW(bitmap, sizeof description, &description));
        EXPECT_EQ(description.bmBitsPixel, c.bits);
        EXPECT_EQ(description.bmWidth, 3);
        EXPECT_EQ(description.bmHeight, 2);
        // Unlike a DIB section, such a bitmap shows its owner no pixel memory.
        EXPECT_EQ(description.bmBits, nullptr);
        DeleteObject(bitmap);
    }
    // A window with no height still gets an off-screen bitmap that draws nothing.
    const HBITMAP empty = CreateCompatibleBitmap(colour.Dc(), 176, 0);
    ASSERT_NE(empty, nullptr);
    SelectObject(fresh, empty);
    EXPECT_TRUE(PatBlt(fresh, 0, 0, 176, 20, WHITENESS));
    EXPECT_TRUE(BitBlt(colour.Dc(), 0, 0, 1, 1, fresh, 0, 0, SRCCOPY));
    // The bitmap is still selected, so the DC goes first and lets go of it before the delete is
    // checked.
    DeleteDC(fresh);
    EXPECT_TRUE(DeleteObject(empty));
    EXPECT_EQ(CreateCompatibleBitmap(nullptr, 2, 2), nullptr);
}
