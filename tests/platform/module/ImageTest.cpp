/*
 * Loads bitmaps, icons and image lists from Sample.dll and compares their pixels, sizes and errors
 * with known values, then gives hand-built DIB bytes straight to ReadDib. PixelsOf turns a bitmap
 * handle into rows of colours, top row first, so that the way an image was stored drops out of the
 * comparison. The Images tests share a fixture that holds the library, while the DibReader tests
 * need no module and start from bytes made by Dib.
 */
#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"
#include "platform/module/DibImage.h"
#include "platform/module/Icon.h"
#include "tests/platform/module/TestModules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform::module::test {
namespace {

// A COLORREF keeps red in its lowest byte, so Red is 0x0000FF. The pixels of ReadDib and the mask
// colour of an image list are compared as 0xRRGGBB instead, where red is 0xFF0000.
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Green = RGB(0, 255, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);
constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Black = RGB(0, 0, 0);
constexpr COLORREF Yellow = RGB(255, 255, 0);

using Rows = std::vector<std::vector<COLORREF>>;

// The pixels of a bitmap, read back through a memory device context.
Rows PixelsOf(HBITMAP bitmap) {
    // Zeroed first: if GetObjectW fails, width and height stay 0 and the result is an empty list
    // of rows.
    BITMAP description{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof description, &description),
              static_cast<int>(sizeof description));
    HDC dc = CreateCompatibleDC(nullptr);
    // GetPixel reads only what is selected into the context. The former object goes back before
    // the context is deleted, which leaves the bitmap free for its owner to delete.
    HGDIOBJ previous = SelectObject(dc, bitmap);
    Rows rows(static_cast<std::size_t>(description.bmHeight));
    for (int y = 0; y < description.bmHeight; ++y) {
        for (int x = 0; x < description.bmWidth; ++x) {
            rows[static_cast<std::size_t>(y)].push_back(GetPixel(dc, x, y));
        }
    }
    SelectObject(dc, previous);
    DeleteDC(dc);
    return rows;
}

class Images : public ::testing::Test {
protected:
    ScopedLibrary sample_{u"Sample.dll"};
    HMODULE Sample() const { return sample_.Handle(); }
};

TEST_F(Images, BitmapsOfEveryStoredFormatKeepTheirPixels) {
    struct Case {
        WORD id;
        Rows expected;
    };
    const Case cases[] = {
        {140, {{Red, Green, Blue}, {White, Black, Yellow}}}, // 24 bits, rows bottom-up
        {143, {{Red, Green, Blue}, {White, Red, Green}}},    // 8 bits with a palette
        {144, {{Red, Green}, {Blue, White}}},                // 24 bits, rows top-down
    };
    for (const Case& c : cases) {
        // Zero for both sizes, without LR_DEFAULTSIZE, asks for the stored size.
        auto bitmap = static_cast<HBITMAP>(
            LoadImageW(Sample(), MAKEINTRESOURCEW(c.id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        ASSERT_NE(bitmap, nullptr) << c.id;
        EXPECT_EQ(PixelsOf(bitmap), c.expected) << c.id;
        DeleteObject(bitmap);
    }
}

TEST_F(Images, BitmapIsScaledToARequestedSize) {
    // Bitmap 144 is 2 by 2, so asking for 4 by 2 doubles the columns and keeps the rows. The exact
    // colours expected show that neighbours are repeated and not blended.
    auto bitmap =
        static_cast<HBITMAP>(LoadImageW(Sample(), MAKEINTRESOURCEW(144), IMAGE_BITMAP, 4, 2, 0));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(PixelsOf(bitmap), (Rows{{Red, Red, Green, Green}, {Blue, Blue, White, White}}));
    DeleteObject(bitmap);
}

TEST_F(Images, MissingOrUnsupportedImagesGiveNull) {
    struct Case {
        LPCWSTR name;
        UINT type;
        int cx;
        DWORD error;
    };
    // Resource 140 is a sound bitmap, so its two cases can fail only through the requested type or
    // the negative width.
    const Case cases[] = {
        {MAKEINTRESOURCEW(999), IMAGE_BITMAP, 0, ERROR_RESOURCE_NAME_NOT_FOUND},
        {MAKEINTRESOURCEW(140), IMAGE_CURSOR, 0, ERROR_NOT_SUPPORTED},
        {MAKEINTRESOURCEW(140), IMAGE_BITMAP, -1, ERROR_INVALID_PARAMETER},
        {MAKEINTRESOURCEW(2), IMAGE_ICON, 0, ERROR_RESOURCE_NAME_NOT_FOUND},
    };
    for (const Case& c : cases) {
        // Cleared before each case, so that an error left by the previous one can't pass for this
        // one's.
        SetLastError(0);
        EXPECT_EQ(LoadImageW(Sample(), c.name, c.type, c.cx, 0, 0), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_F(Images, IconKeepsItsColoursWithoutTheMask) {
    HICON icon = LoadIconW(Sample(), MAKEINTRESOURCEW(1));
    ASSERT_NE(icon, nullptr);
    // The colour bitmap stays with the icon: the test does not delete it, and once the icon is
    // destroyed the same handle gives null.
    EXPECT_EQ(PixelsOf(IconColourBitmap(icon)), (Rows{{Red, Green}, {Blue, White}}));
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_EQ(IconColourBitmap(icon), nullptr);
}

TEST_F(Images, ImageListCutsTheBitmapIntoEquallyWideImages) {
    // Only the width of an image is given. Bitmap 140 is 3 by 2, so a width of 1 cuts it into 3
    // images, each as high as the bitmap. CLR_DEFAULT takes the mask colour from the bitmap
    // itself.
    HIMAGELIST list =
        ImageList_LoadImage(Sample(), MAKEINTRESOURCEW(140), 1, 0, CLR_DEFAULT, IMAGE_BITMAP, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(list), 3);
    int cx = 0;
    int cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(list, &cx, &cy));
    EXPECT_EQ(cx, 1);
    EXPECT_EQ(cy, 2);
    auto images = ImageListFromHandle(list);
    ASSERT_TRUE(images.has_value());
    EXPECT_TRUE(images->hasMask);
    EXPECT_EQ(images->maskColour, 0xFF0000u); // the top-left pixel, red
    // The images lie side by side in one bitmap, so row 1 of the strip is the whole lower row of
    // the source.
    EXPECT_EQ(PixelsOf(images->strip)[1], (std::vector<COLORREF>{White, Black, Yellow}));
    EXPECT_TRUE(ImageList_Destroy(list));
    EXPECT_FALSE(ImageList_Destroy(list));
    EXPECT_EQ(ImageList_GetImageCount(list), 0);
}

TEST_F(Images, ImageListThatCannotBeCutOrLoadedIsNull) {
    struct Case {
        WORD id;
        int cx;
        UINT type;
        DWORD error;
    };
    // A width of 3 can't be cut into images 2 wide, which counts as bad data, while a width of 0
    // is already a bad argument.
    const Case cases[] = {
        {140, 2, IMAGE_BITMAP, ERROR_INVALID_DATA},
        {140, 0, IMAGE_BITMAP, ERROR_INVALID_PARAMETER},
        {140, 1, IMAGE_ICON, ERROR_NOT_SUPPORTED},
        {999, 1, IMAGE_BITMAP, ERROR_RESOURCE_NAME_NOT_FOUND},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(
            ImageList_LoadImage(Sample(), MAKEINTRESOURCEW(c.id), c.cx, 0, CLR_NONE, c.type, 0),
            nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

// A stored DIB built field by field, so that each test damages one thing.
std::vector<BYTE> Dib(LONG width, LONG height, WORD bitCount, DWORD colours, std::size_t dataBytes,
                      DWORD compression = 0) {
    // A 40-byte header, 4 bytes for each palette entry, then the pixel data. The filler 0x55 also
    // stays in header fields that are not set below, such as the image size at offset 20, so the
    // sound cases show that the reader does not depend on them.
    std::vector<BYTE> bytes(40 + colours * 4 + dataBytes, 0x55);
    auto put = [&](std::size_t at, auto value) { std::memcpy(&bytes[at], &value, sizeof value); };
    put(0, DWORD{40});
    put(4, width);
    put(8, height);
    put(12, WORD{1});
    put(14, bitCount);
    put(16, compression);
    put(32, colours);
    return bytes;
}

TEST(DibReader, DamagedOrUnsupportedHeadersAreRefused) {
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        bool valid;
    };
    // Rows are padded to 4 bytes. Three pixels of 24 bits take 9 bytes, padded to 12, so two rows
    // need 24 and 23 is one too few; nine pixels of 1 bit take 2 bytes, padded to 4, so two rows
    // need 8. A colour count of 0 at 8 bits means a full palette: the compressed case has 1024
    // bytes for it and 4 for its row, so that compression is its only fault. The most negative
    // height has no positive counterpart in 32 bits, and the huge width overflows once multiplied
    // by the depth.
    const Case cases[] = {
        {"sound 24 bits", Dib(3, 2, 24, 0, 24), true},
        {"sound 1 bit", Dib(9, 2, 1, 2, 8), true},
        {"sound 4 bits, short palette", Dib(3, 1, 4, 3, 4), true},
        {"rows cut short", Dib(3, 2, 24, 0, 23), false},
        {"palette cut short", Dib(2, 1, 8, 256, 0), false},
        {"palette larger than the depth allows", Dib(2, 1, 4, 17, 4), false},
        {"compressed", Dib(2, 1, 8, 0, 1028, 1), false},
        {"zero width", Dib(0, 1, 24, 0, 16), false},
        {"negative width", Dib(-2, 1, 24, 0, 16), false},
        {"zero height", Dib(2, 0, 24, 0, 16), false},
        {"huge width", Dib(0x7FFFFFFF, 1, 24, 0, 16), false},
        {"most negative height", Dib(1, INT32_MIN, 24, 0, 16), false},
        {"16 bits", Dib(2, 1, 16, 0, 4), false},
        {"more pixels than a bitmap holds", Dib(16384, 8192, 1, 2, 16), false},
        {"header only", std::vector<BYTE>(Dib(1, 1, 24, 0, 0)), false},
        {"no header", std::vector<BYTE>(12, 0), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadDib(c.bytes).has_value(), c.valid) << c.what;
    }
}

TEST(DibReader, PaletteIndexPastAShortPaletteIsBlack) {
    // One palette entry at offset 40 and one row at 44 make 48 bytes. Index 7 would have its entry
    // at 40 + 7 * 4 = 68, past the end of the data, so it has to give black without a read.
    std::vector<BYTE> bytes = Dib(2, 1, 8, 1, 4);
    // Palette entries are stored as blue, green, red and a spare byte.
    const BYTE red[] = {0, 0, 255, 0};
    std::memcpy(&bytes[40], red, 4);
    bytes[44] = 0;
    bytes[45] = 7;
    auto image = ReadDib(bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels, (std::vector<std::uint32_t>{0xFF0000, 0}));
}

} // namespace
} // namespace platform::module::test
