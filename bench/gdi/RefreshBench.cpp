// One refresh of a timer page's running display: the 176 x 52 digit area (background and
// six digits blitted from digit strips through an off-screen bitmap) and the 18-pixel
// energy strip below it (fill, rule, centred text), both copied to the screen through
// window DCs, then presented.
#include "platform/display/HeadlessScreen.h"
#include "platform/font/Text.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

constexpr int kWidth = 176;
constexpr int kDigitsHeight = 52;
constexpr int kStripHeight = 18;
// Screen positions of the two painted areas. The paint functions work in coordinates that start at
// 0, and the device contexts shift them by these origins.
constexpr POINT kDigitsOrigin{0, 20};
constexpr POINT kStripOrigin{0, 182};

// A picture with some texture, so that no blit meets uniform memory.
HBITMAP MakePicture(int width, int height, std::uint32_t seed) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so its first pixel in memory is the top left
    // one. At 32 bits a pixel the rows have no padding, which lets one flat loop fill them.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    for (int i = 0; i < width * height; ++i) {
        pixels[i] = (seed * (i + 1) * 2654435761u) & 0xFFFFFF;
    }
    return bitmap;
}

// A memory context with a bitmap selected into it. The object it replaced is kept so that it can
// be selected back before the context and the bitmap are deleted.
struct Picture {
    HDC dc;
    HGDIOBJ previous;
};

Picture Load(HBITMAP bitmap) {
    const HDC dc = CreateCompatibleDC(nullptr);
    return Picture{dc, SelectObject(dc, bitmap)};
}

struct DigitPlace {
    int x;
    int y;
    bool large;
};

// Runs from the rightmost place to the leftmost, matching the digits array, whose element 0 is the
// units digit.
constexpr DigitPlace kPlaces[] = {{155, 24, false}, {139, 24, false}, {107, 5, true},
                                  {76, 5, true},    {38, 5, true},    {7, 5, true}};

void PaintDigits(HDC window, const Picture& background, const Picture& large, const Picture& small,
                 const int (&digits)[6]) {
    const HDC offscreen = CreateCompatibleDC(window);
    const HBITMAP bitmap = CreateCompatibleBitmap(window, kWidth, kDigitsHeight);
    const HGDIOBJ previous = SelectObject(offscreen, bitmap);
    BitBlt(offscreen, 0, 0, kWidth, kDigitsHeight, background.dc, 0, 0, SRCCOPY);
    for (int i = 0; i < 6; ++i) {
        const DigitPlace& place = kPlaces[i];
        const int cellWidth = place.large ? 25 : 13;
        // A strip holds ten cells side by side, so the digit times the cell width is the source
        // position: a large 7 starts at 175 in the strip of 250 pixels.
        BitBlt(offscreen, place.x, place.y, cellWidth, place.large ? 40 : 31,
               (place.large ? large : small).dc, digits[i] * cellWidth, 0, SRCCOPY);
    }
    // The window receives the finished picture in a single copy, so the bare background never
    // shows between the digits.
    BitBlt(window, 0, 0, kWidth, kDigitsHeight, offscreen, 0, 0, SRCCOPY);
    SelectObject(offscreen, previous);
    DeleteObject(bitmap);
    DeleteDC(offscreen);
}

void PaintStrip(HDC window, HFONT font, const WCHAR* text) {
    const HDC offscreen = CreateCompatibleDC(window);
    const HBITMAP bitmap = CreateCompatibleBitmap(window, kWidth, kStripHeight);
    const HGDIOBJ previousBitmap = SelectObject(offscreen, bitmap);
    RECT client{0, 0, kWidth, kStripHeight};
    const HBRUSH fill = CreateSolidBrush(RGB(181, 182, 140));
    FillRect(offscreen, &client, fill);
    DeleteObject(fill);
    // Draws the rule in row 0. LineTo leaves out its end point, so the pixels 0 to 175 are set,
    // the full width.
    MoveToEx(offscreen, 0, 0, nullptr);
    LineTo(offscreen, kWidth, 0);
    const HGDIOBJ previousFont = SelectObject(offscreen, font);
    // Keeps the fill colour visible between the letters; an opaque background would paint a box
    // behind the text.
    SetBkMode(offscreen, TRANSPARENT);
    DrawTextW(offscreen, text, -1, &client, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    SelectObject(offscreen, previousFont);
    BitBlt(window, 0, 0, kWidth, kStripHeight, offscreen, 0, 0, SRCCOPY);
    SelectObject(offscreen, previousBitmap);
    DeleteObject(bitmap);
    DeleteDC(offscreen);
}

HFONT MakeStripFont() {
    LOGFONTW description{};
    // Evaluated from left to right this is 1152 / 72 = 16, the pixel height of 12 points at 96
    // dots per inch. Dividing 12 by 72 first would give 0.
    description.lfHeight = 96 * 12 / 72;
    description.lfWeight = FW_BOLD;
    description.lfPitchAndFamily = FF_SWISS;
    const char16_t face[] = u"Nina";
    // The copied range includes the terminating null, which ends the face name.
    std::copy(std::begin(face), std::end(face), description.lfFaceName);
    return CreateFontIndirectW(&description);
}

// The pictures, their contexts and the font are made once before the loop. An iteration covers the
// two surface contexts, both paintings and the presenting, including the off-screen bitmaps that
// the paint functions create and delete each time.
void RefreshDigitsAndStrip(benchmark::State& state) {
    platform::display::HeadlessScreen screen;
    platform::gdi::Surface& pixels = screen.Pixels();
    const HBITMAP backgroundBitmap = MakePicture(kWidth, kDigitsHeight, 1);
    const HBITMAP largeBitmap = MakePicture(250, 40, 2);
    const HBITMAP smallBitmap = MakePicture(130, 31, 3);
    const Picture background = Load(backgroundBitmap);
    const Picture large = Load(largeBitmap);
    const Picture small = Load(smallBitmap);
    const HFONT font = MakeStripFont();
    const RECT digitsArea{0, kDigitsOrigin.y, kWidth, kDigitsOrigin.y + kDigitsHeight};
    const RECT stripArea{0, kStripOrigin.y, kWidth, kStripOrigin.y + kStripHeight};
    int digits[6] = {0, 0, 0, 0, 0, 0};
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // Splits the tick into decimal digits, lowest first: 123 gives 3, 2, 1, 0, 0, 0. From
        // 1,000,000 on the higher digits are dropped.
        for (int i = 0, rest = tick; i < 6; ++i, rest /= 10) {
            digits[i] = rest % 10;
        }
        const HDC digitsDc = platform::gdi::CreateSurfaceDC(pixels, kDigitsOrigin,
                                                            platform::gdi::Region(digitsArea));
        PaintDigits(digitsDc, background, large, small, digits);
        platform::gdi::DestroySurfaceDC(digitsDc);

        const HDC stripDc =
            platform::gdi::CreateSurfaceDC(pixels, kStripOrigin, platform::gdi::Region(stripArea));
        // Alternating the text makes successive refreshes draw different pixels.
        PaintStrip(stripDc, font, tick % 2 == 0 ? u"1234 kCal" : u"1235 kCal");
        platform::gdi::DestroySurfaceDC(stripDc);

        // The region holds the rows 20 to 71 and 182 to 199; the rows between them did not change.
        platform::gdi::Region changed(digitsArea);
        changed.Union(stripArea);
        screen.Present(changed);
        benchmark::DoNotOptimize(pixels.Row(30)[40]);
    }
    // Shows that the strip's text was drawn: pixels of the strip other than its fill colour.
    int inked = 0;
    // Starts one row down because the rule in the strip's first row also differs from the fill and
    // would be counted as text.
    for (int y = kStripOrigin.y + 1; y < kStripOrigin.y + kStripHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            inked += pixels.Pixel(x, y) != platform::gdi::ToPixel(RGB(181, 182, 140)) ? 1 : 0;
        }
    }
    state.counters["text pixels"] = inked;
    // Each bitmap is released from its context before it is deleted below, since GDI does not
    // delete a bitmap that is still selected.
    for (const Picture& picture : {background, large, small}) {
        SelectObject(picture.dc, picture.previous);
        DeleteDC(picture.dc);
    }
    DeleteObject(backgroundBitmap);
    DeleteObject(largeBitmap);
    DeleteObject(smallBitmap);
    DeleteObject(font);
}

} // namespace

BENCHMARK(RefreshDigitsAndStrip)->Unit(benchmark::kMicrosecond);
