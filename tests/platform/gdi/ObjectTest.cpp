/*
 * Checks how GDI objects and device contexts are created, selected, described and deleted, and how
 * the calls answer handles they don't know. The central rule is ownership: a DC holds on to what
 * is selected into it, which makes deletion of a bitmap fail and deletion of a pen or brush wait.
 * Stock objects outlive any DeleteObject call made on them here. Tests that make their own bitmaps
 * therefore select them out, or delete the DC, before they expect the deletion to work.
 */
#include "Canvas.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiObject.h"
#include "platform/gdi/StockObjects.h"
#include "platform/kernel/LastError.h"

#include <gtest/gtest.h>

#include <cstring>

using gdi_test::Canvas;

namespace {

// Handle values the tests count on never being given out, one for the DC table and one for the
// object table.
const HDC kBadDc = reinterpret_cast<HDC>(0x7777);
const HGDIOBJ kBadObject = reinterpret_cast<HGDIOBJ>(0x7778);

} // namespace

// SelectObject works out from the object itself which slot to replace, and returns what that slot
// held. A new DC starts with the black pen and the white brush, so those are the first answers.
// Selecting a brush leaves the pen slot as it was, and the other way round.
TEST(SelectObject, ReturnsThePreviousObjectOfEachKind) {
    Canvas canvas(2, 2);
    const HDC dc = canvas.Dc();
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    const HBRUSH brush = CreateSolidBrush(RGB(2, 2, 2));
    EXPECT_EQ(SelectObject(dc, pen), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(dc, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc, GetStockObject(NULL_PEN)), platform::gdi::ToObjectHandle(pen));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), platform::gdi::ToObjectHandle(brush));
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), platform::gdi::ToObjectHandle(canvas.Bitmap()));

    const HBITMAP other = CreateBitmap(1, 1, 1, 32, nullptr);
    EXPECT_EQ(SelectObject(dc, other), platform::gdi::ToObjectHandle(canvas.Bitmap()));
    // Putting the canvas's own bitmap back releases the other one, which could not be deleted
    // while selected.
    EXPECT_EQ(SelectObject(dc, canvas.Bitmap()), platform::gdi::ToObjectHandle(other));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_TRUE(DeleteObject(brush));
    EXPECT_TRUE(DeleteObject(other));
}

// A memory DC has a bitmap from the start, so there is something to select back later. It is one
// pixel in one bit, which is why a DC needs a real bitmap selected before useful drawing.
TEST(SelectObject, ANewMemoryDcHoldsAOnePixelOneBitBitmap) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ initial = GetCurrentObject(dc, OBJ_BITMAP);
    BITMAP description{};
    ASSERT_EQ(GetObjectW(initial, sizeof description, &description),
              static_cast<int>(sizeof description));
    EXPECT_EQ(description.bmWidth, 1);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_TRUE(DeleteObject(initial)) << "a stock object: deleting it does nothing";
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), initial);
    EXPECT_TRUE(DeleteDC(dc));
}

// The canvas DC already holds the bitmap, so the second DC is refused it with a null result and
// keeps the bitmap it had.
TEST(SelectObject, ABitmapIsDrawnOnThroughOneDcAtATime) {
    Canvas canvas(2, 2);
    const HDC second = CreateCompatibleDC(canvas.Dc());
    EXPECT_EQ(SelectObject(second, canvas.Bitmap()), nullptr);
    EXPECT_NE(GetCurrentObject(second, OBJ_BITMAP), platform::gdi::ToObjectHandle(canvas.Bitmap()));
    DeleteDC(second);
}

// DeleteObject reports success on a stock object but leaves it in place. The same handle must come
// back afterwards and still describe itself, which a size above 0 shows.
TEST(DeleteObject, StockObjectsSurviveDeletion) {
    for (const int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH,
                            NULL_BRUSH, WHITE_PEN, BLACK_PEN, NULL_PEN}) {
        const HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr) << index;
        EXPECT_TRUE(DeleteObject(stock)) << index;
        EXPECT_EQ(GetStockObject(index), stock) << index;
        EXPECT_GT(GetObjectW(stock, 0, nullptr), 0) << index;
    }
    EXPECT_EQ(GetStockObject(99), nullptr);
    EXPECT_EQ(GetStockObject(-1), nullptr);
}

// A selected bitmap is refused outright, unlike a pen or brush, so the DC never loses the surface
// it draws on. The caller has to select it out and call DeleteObject again, because the refused
// call is not remembered.
TEST(DeleteObject, ASelectedBitmapIsRefusedUntilItIsSelectedOut) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    const HGDIOBJ previous = SelectObject(dc, bitmap);
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_TRUE(PatBlt(dc, 0, 0, 2, 2, WHITENESS)) << "the DC still draws on it";
    EXPECT_EQ(GetPixel(dc, 1, 1), RGB(255, 255, 255));
    SelectObject(dc, previous);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_FALSE(DeleteObject(bitmap)) << "already gone";
    DeleteDC(dc);
}

// Deleting a selected pen succeeds at once but takes effect only when the DC lets go of it. Until
// then the DC draws with it, here x 0 to 2 in its red.
TEST(DeleteObject, ASelectedPenOrBrushLivesOnUntilTheDcLetsItGo) {
    Canvas canvas(3, 1);
    const HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
    SelectObject(canvas.Dc(), pen);
    EXPECT_TRUE(DeleteObject(pen));
    MoveToEx(canvas.Dc(), 0, 0, nullptr);
    LineTo(canvas.Dc(), 3, 0);
    EXPECT_EQ(canvas.At(2, 0), RGB(200, 0, 0));
    SelectObject(canvas.Dc(), GetStockObject(BLACK_PEN));
    // The handle is unknown from here on, so GetObjectW returns 0 instead of a size.
    EXPECT_EQ(GetObjectW(pen, 0, nullptr), 0) << "deleted once released";
}

// Passes unknown and null handles to a wide range of calls, which must return their own failure
// value: null, FALSE, 0, ERROR or CLR_INVALID.
TEST(BadHandles, FailWithoutHarm) {
    // Clears the last error first, so the code read below must have been set by the failing
    // SelectObject.
    SetLastError(0);
    EXPECT_EQ(SelectObject(kBadDc, GetStockObject(BLACK_PEN)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    Canvas canvas(2, 2);
    EXPECT_EQ(SelectObject(canvas.Dc(), kBadObject), nullptr);
    EXPECT_EQ(SelectObject(canvas.Dc(), static_cast<HGDIOBJ>(nullptr)), nullptr);
    EXPECT_FALSE(DeleteObject(kBadObject));
    EXPECT_FALSE(DeleteObject(static_cast<HGDIOBJ>(nullptr)));
    EXPECT_FALSE(DeleteDC(kBadDc));
    EXPECT_FALSE(DeleteDC(nullptr));
    EXPECT_EQ(GetObjectW(kBadObject, 0, nullptr), 0);
    EXPECT_EQ(GetObjectType(kBadObject), 0u);
    EXPECT_EQ(CreateCompatibleDC(kBadDc), nullptr);
    EXPECT_EQ(CreatePatternBrush(reinterpret_cast<HBITMAP>(kBadObject)), nullptr);
    EXPECT_FALSE(BitBlt(kBadDc, 0, 0, 1, 1, canvas.Dc(), 0, 0, SRCCOPY));
    EXPECT_FALSE(BitBlt(canvas.Dc(), 0, 0, 1, 1, kBadDc, 0, 0, SRCCOPY));
    EXPECT_TRUE(BitBlt(canvas.Dc(), 0, 0, 1, 1, nullptr, 0, 0, PATCOPY)) << "no source needed";
    EXPECT_FALSE(StretchBlt(canvas.Dc(), 0, 0, 1, 1, kBadDc, 0, 0, 2, 2, SRCCOPY));
    EXPECT_FALSE(PatBlt(kBadDc, 0, 0, 1, 1, PATCOPY));
    const RECT rect{0, 0, 1, 1};
    EXPECT_EQ(FillRect(canvas.Dc(), &rect, reinterpret_cast<HBRUSH>(kBadObject)), 0);
    // The brush is a valid stock brush here, so the null rectangle alone makes the call fail.
    EXPECT_EQ(FillRect(canvas.Dc(), nullptr, reinterpret_cast<HBRUSH>(GetStockObject(0))), 0);
    EXPECT_FALSE(LineTo(kBadDc, 1, 1));
    EXPECT_FALSE(Rectangle(kBadDc, 0, 0, 1, 1));
    EXPECT_EQ(GetPixel(kBadDc, 0, 0), CLR_INVALID);
    EXPECT_EQ(SetTextColor(kBadDc, 0), CLR_INVALID);
    EXPECT_EQ(SetBkMode(canvas.Dc(), 7), 0) << "unknown mode";
    EXPECT_EQ(SaveDC(kBadDc), 0);
    EXPECT_EQ(IntersectClipRect(kBadDc, 0, 0, 1, 1), ERROR);
    EXPECT_EQ(GetDeviceCaps(kBadDc, LOGPIXELSY), 0);
    EXPECT_EQ(platform::gdi::FromHandle(kBadDc), nullptr);
    { const platform::gdi::ScopedDcState saved(kBadDc); }
    // A handle of one table is unknown to the other.
    EXPECT_EQ(platform::gdi::LookupObject(reinterpret_cast<HGDIOBJ>(canvas.Dc())), nullptr);
    EXPECT_EQ(platform::gdi::FromHandle(reinterpret_cast<HDC>(canvas.Bitmap())), nullptr);
    // The one successful blit above painted this pixel with the DC's default white brush, so white
    // also means that no failed call drew on it.
    EXPECT_EQ(canvas.At(0, 0), RGB(255, 255, 255));
}

// DeleteDC refuses a DC made by CreateSurfaceDC and leaves its handle working. Such a DC is ended
// with DestroySurfaceDC.
TEST(DeleteDC, WindowDcsAreLeftToTheWindowManager) {
    platform::gdi::Surface screen(2, 2);
    const HDC window =
        platform::gdi::CreateSurfaceDC(screen, POINT{0, 0}, platform::gdi::Region(screen.Bounds()));
    EXPECT_FALSE(DeleteDC(window));
    EXPECT_NE(platform::gdi::FromHandle(window), nullptr);
    platform::gdi::DestroySurfaceDC(window);
}

TEST(DeleteDC, ReleasesWhatTheDcHeldAndSavedSoItCanBeDeleted) {
    const HDC dc = CreateCompatibleDC(nullptr);
    const HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, nullptr);
    const HBRUSH brush = CreateSolidBrush(RGB(5, 5, 5));
    SelectObject(dc, bitmap);
    SelectObject(dc, brush);
    SaveDC(dc);
    // From here the brush is held only by the saved state, while the bitmap is still the current
    // one. DeleteDC has to release both kinds of hold, and the bitmap shows it: its deletion fails
    // before DeleteDC and works after.
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    EXPECT_FALSE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteObject(brush));
}

// GetObjectW returns the number of bytes it wrote, or 0 when the buffer cannot hold the whole
// structure.
TEST(GetObjectW, DescribesPensBrushesAndBitmaps) {
    const HPEN pen = CreatePen(PS_SOLID, 2, RGB(1, 2, 3));
    LOGPEN logPen{};
    ASSERT_EQ(GetObjectW(pen, sizeof logPen, &logPen), static_cast<int>(sizeof logPen));
    EXPECT_EQ(logPen.lopnStyle, static_cast<UINT>(PS_SOLID));
    EXPECT_EQ(logPen.lopnWidth.x, 2);
    EXPECT_EQ(logPen.lopnColor, RGB(1, 2, 3));

    const HBRUSH brush = CreateSolidBrush(RGB(4, 5, 6));
    LOGBRUSH logBrush{};
    ASSERT_EQ(GetObjectW(brush, sizeof logBrush, &logBrush), static_cast<int>(sizeof logBrush));
    EXPECT_EQ(logBrush.lbStyle, static_cast<UINT>(BS_SOLID));
    EXPECT_EQ(logBrush.lbColor, RGB(4, 5, 6));

    const HBITMAP bitmap = CreateBitmap(3, 2, 1, 1, nullptr);
    BITMAP description;
    // Filling the structure with a non-zero byte shows that the call writes the fields checked
    // below, such as bmType, which must become 0.
    std::memset(&description, 0xAB, sizeof description);
    EXPECT_EQ(GetObjectW(bitmap, sizeof description - 1, &description), 0) << "too small";
    ASSERT_EQ(GetObjectW(bitmap, sizeof description, &description),
              static_cast<int>(sizeof description));
    EXPECT_EQ(description.bmType, 0);
    // Three pixels of one bit need 3 bits, which round up to 16 bits, or 2 bytes.
    EXPECT_EQ(description.bmWidthBytes, 2) << "rows padded to 16 bits";
    EXPECT_EQ(description.bmPlanes, 1);
    EXPECT_EQ(GetObjectType(bitmap), static_cast<DWORD>(OBJ_BITMAP));
    EXPECT_EQ(GetObjectType(pen), static_cast<DWORD>(OBJ_PEN));
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(bitmap);
}

// At 96 pixels per inch a font of 9 points is 9 * 96 / 72, or 12 pixels, so text size depends on
// LOGPIXELSY staying at this value.
TEST(GetDeviceCaps, ReportsTheHandheldScreen) {
    Canvas canvas(176, 220);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), HORZRES), 176);
    EXPECT_EQ(GetDeviceCaps(canvas.Dc(), VERTRES), 220);
}

namespace {

class FakeFont : public platform::gdi::GdiObject {
public:
    static constexpr platform::gdi::ObjectKind kKind = platform::gdi::ObjectKind::Font;
    FakeFont() : GdiObject(kKind) {}
    int Describe(int, void*) const override { return 92; }
};

} // namespace

// The factory has to be installed before the stock font is first asked for. The second request
// must return the same handle, so the font is made once and kept. A canvas created afterwards has
// that font selected from the start.
TEST(StockFont, ComesFromTheInstalledFactoryOnceAndIsTheDefaultFont) {
    platform::gdi::SetStockFontFactory([](int) -> std::unique_ptr<platform::gdi::GdiObject> {
        return std::make_unique<FakeFont>();
    });
    const HGDIOBJ font = GetStockObject(SYSTEM_FONT);
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(GetStockObject(SYSTEM_FONT), font);
    EXPECT_NE(platform::gdi::FromHandle<FakeFont>(font), nullptr);
    EXPECT_EQ(platform::gdi::FromHandle<FakeFont>(GetStockObject(BLACK_PEN)), nullptr)
        << "a pen is not a font";
    EXPECT_EQ(GetObjectW(font, 0, nullptr), 92);
    EXPECT_TRUE(DeleteObject(font));
    Canvas canvas(1, 1);
    EXPECT_EQ(GetCurrentObject(canvas.Dc(), OBJ_FONT), font);
    // RegisterObject takes over the object and returns a handle for it, so from here DeleteObject
    // is what ends its life.
    const HGDIOBJ own = platform::gdi::RegisterObject(std::make_unique<FakeFont>());
    EXPECT_EQ(SelectObject(canvas.Dc(), own), font);
    // Selecting the stock font back takes the test's own font out of the DC before it is deleted.
    SelectObject(canvas.Dc(), font);
    EXPECT_TRUE(DeleteObject(own));
}
