/*
 * Tests the two ways from encoded bytes to a GDI bitmap: DecodeImage, which returns one directly,
 * and DecompressImageIndirect, which takes a parameter block and yields a render object or a
 * bitmap. Pictures are encoded in memory, so the expected size and pixels are known. BlockFor
 * fills a block that succeeds, and the failure cases each spoil one part of it. Ownership is
 * checked along the way: the caller deletes the bitmaps, including one obtained from a render
 * object that has since been released.
 */
#include "platform/image/ImageDecoder.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/image/DecompressImage.h"
#include "platform/kernel/LastError.h"
#include "tests/platform/image/PictureWriter.h"

#include <gtest/gtest.h>
#include <png.h>

namespace platform::image {
namespace {

using pacelot::test::Bytes;

Bytes TwoByOnePng() {
    pacelot::test::PngPicture picture;
    picture.width = 2;
    picture.height = 1;
    picture.colourType = PNG_COLOR_TYPE_RGB;
    picture.samples = {0x11, 0x22, 0x33, 0xAA, 0xBB, 0xCC};
    return pacelot::test::EncodePng(picture);
}

// GetObjectW returns the number of bytes it filled in, so comparing with the full size catches a
// handle that is not a bitmap. On failure the description stays zeroed.
BITMAP Describe(HBITMAP bitmap) {
    BITMAP description{};
    EXPECT_EQ(GetObjectW(bitmap, sizeof(description), &description),
              static_cast<int>(sizeof(description)));
    return description;
}

TEST(DecodeImage, PngBecomesATopDown32BitBitmap) {
    const Bytes png = TwoByOnePng();
    HBITMAP bitmap = DecodeImage(png.data(), png.size());
    ASSERT_NE(bitmap, nullptr);
    const BITMAP description = Describe(bitmap);
    EXPECT_EQ(description.bmWidth, 2);
    EXPECT_EQ(description.bmHeight, 1);
    EXPECT_EQ(description.bmBitsPixel, 32);
    ASSERT_NE(description.bmBits, nullptr);
    const auto* pixels = static_cast<const std::uint32_t*>(description.bmBits);
    // Read as a 32-bit number, a pixel has red in the high position, unlike a COLORREF. The mask
    // leaves out the top byte, on which this test sets no demand.
    EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x112233u);
    EXPECT_EQ(pixels[1] & 0xFFFFFF, 0xAABBCCu);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(DecodeImage, JpegBecomesABitmapOfItsSize) {
    const Bytes jpeg = pacelot::test::EncodeJpeg(152, 90, 3, 0, 0, 0);
    HBITMAP bitmap = DecodeImage(jpeg.data(), jpeg.size());
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(Describe(bitmap).bmWidth, 152);
    EXPECT_EQ(Describe(bitmap).bmHeight, 90);
    DeleteObject(bitmap);
}

TEST(DecodeImage, UnknownOrDamagedDataGivesNoBitmap) {
    const Bytes png = TwoByOnePng();
    const Bytes text = {'G', 'I', 'F', '8', '9', 'a', 0, 0};
    // Three kinds of bad input: another format's signature, a PNG cut in half and no bytes at all.
    // The error is reset for each one, so a code left by the previous round cannot pass for a new
    // one.
    for (const Bytes& data : {text, Bytes(png.begin(), png.begin() + png.size() / 2), Bytes{}}) {
        SetLastError(0);
        EXPECT_EQ(DecodeImage(data.data(), data.size()), nullptr);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    }
}

// The data callback of a caller whose whole picture is already in the buffer.
DWORD WholeBufferIsThere(LPSTR, DWORD bufferMax, LPARAM) {
    // Reports the buffer as completely filled, so the decoder has no reason to wait for more.
    return bufferMax;
}
void NoProgress(IImageRender*, BOOL, LPARAM) {}

// The block only points into data and at render, so both must outlive the call. render may be null
// when the caller sets phBM instead.
DecompressImageInfo BlockFor(Bytes& data, IImageRender** render) {
    DecompressImageInfo info{};
    info.dwSize = sizeof(info);
    info.pbBuffer = data.data();
    info.dwBufferMax = static_cast<DWORD>(data.size());
    info.ppImageRender = render;
    info.iBitDepth = 16;
    info.iScale = 100;
    info.iMaxWidth = 10000;
    info.iMaxHeight = 10000;
    info.pfnGetData = WholeBufferIsThere;
    info.pfnImageProgress = NoProgress;
    info.crTransparentOverride = 0xFFFFFFFF;
    return info;
}

TEST(DecompressImageIndirect, RenderObjectDrawsAndHandsOverABitmapThatOutlivesIt) {
    Bytes png = TwoByOnePng();
    IImageRender* render = nullptr;
    DecompressImageInfo info = BlockFor(png, &render);
    ASSERT_EQ(DecompressImageIndirect(&info), S_OK);
    ASSERT_NE(render, nullptr);
    platform::gdi::Surface screen(4, 2);
    HDC dc = platform::gdi::CreateSurfaceDC(screen, POINT{0, 0},
                                            platform::gdi::Region(RECT{0, 0, 4, 2}));
    // Stretching 2 x 1 to 4 x 2 turns each source pixel into a 2 x 2 square: columns 0 and 1 show
    // the first colour, columns 2 and 3 the second.
    RECT doubled{0, 0, 4, 2};
    EXPECT_EQ(render->Draw(dc, &doubled), S_OK);
    platform::gdi::DestroySurfaceDC(dc);
    EXPECT_EQ(screen.Pixel(1, 1), 0x112233u);
    EXPECT_EQ(screen.Pixel(2, 0), 0xAABBCCu);

    HBITMAP bitmap = nullptr;
    EXPECT_EQ(render->GetBitmap(&bitmap, FALSE), S_OK);
    // Released before the bitmap is used, so the checks below fail if the bitmap still depended on
    // the render object.
    render->Release();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(Describe(bitmap).bmWidth, 2);
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(DecompressImageIndirect, RefusesBadBlocksAndBadData) {
    Bytes png = TwoByOnePng();
    Bytes garbage(64, 0x5A);
    struct Case {
        const char* name;
        Bytes* data;
        void (*change)(DecompressImageInfo&);
        HRESULT expected;
    };
    // E_INVALIDARG marks a block that is wrong in itself, E_FAIL a valid block whose picture
    // cannot be delivered. A maximum width of 1 is a legal request, but the picture is 2 wide.
    const Case cases[] = {
        {"wrong size", &png, [](DecompressImageInfo& i) { i.dwSize = 12; }, E_INVALIDARG},
        {"no buffer", &png, [](DecompressImageInfo& i) { i.pbBuffer = nullptr; }, E_INVALIDARG},
        {"no output", &png, [](DecompressImageInfo& i) { i.ppImageRender = nullptr; },
         E_INVALIDARG},
        {"half scale", &png, [](DecompressImageInfo& i) { i.iScale = 50; }, E_INVALIDARG},
        {"too wide", &png, [](DecompressImageInfo& i) { i.iMaxWidth = 1; }, E_FAIL},
        {"garbage", &garbage, [](DecompressImageInfo&) {}, E_FAIL},
    };
    for (const Case& c : cases) {
        IImageRender* render = nullptr;
        DecompressImageInfo info = BlockFor(*c.data, &render);
        c.change(info);
        EXPECT_EQ(DecompressImageIndirect(&info), c.expected) << c.name;
        // A refused call must leave the output null, so a caller cannot release something it never
        // received.
        EXPECT_EQ(render, nullptr) << c.name;
    }
    EXPECT_EQ(DecompressImageIndirect(nullptr), E_INVALIDARG);
}

TEST(DecompressImageIndirect, BitmapOutputBelongsToTheCaller) {
    Bytes png = TwoByOnePng();
    HBITMAP bitmap = nullptr;
    DecompressImageInfo info = BlockFor(png, nullptr);
    // With no render output, phBM alone is enough to make the block valid; the "no output" case
    // above has neither.
    info.phBM = &bitmap;
    ASSERT_EQ(DecompressImageIndirect(&info), S_OK);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(Describe(bitmap).bmHeight, 1);
    EXPECT_TRUE(DeleteObject(bitmap));
}

} // namespace
} // namespace platform::image
