// Static controls: aligned text in the parent's colours, and pictures.

#include "ControlHost.h"

#include <gtest/gtest.h>

namespace platform::controls::testing {
namespace {

// The leftmost and rightmost columns with ink, or -1.
std::pair<int, int> InkColumns(ControlHost& host, RECT rect, std::uint32_t background) {
    // Columns are scanned from left to right, so the first hit fixes left and the last one stays
    // in right. Both remain -1 when every pixel is background.
    int left = -1;
    int right = -1;
    for (int x = rect.left; x < rect.right; ++x) {
        for (int y = rect.top; y < rect.bottom; ++y) {
            if (host.Harness().Pixel(x, 20 + y) != background) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
    }
    return {left, right};
}

TEST(Static, AlignsItsTextOnTheParentsStaticColour) {
    struct Case {
        DWORD style;
        // Both bounds are exclusive. A side that the alignment does not pin down gets a loose
        // bound, 170 for the left ink or 0 for the right.
        int expectLeftBelow;
        int expectRightAbove;
    };
    const RECT rect{0, 0, 170, 14};
    for (auto [style, leftBelow, rightAbove] :
         {Case{SS_LEFT, 5, 0}, Case{SS_CENTER, 170, 0}, Case{SS_RIGHT, 170, 165}}) {
        ControlHost host;
        host.SetControlColour(RGB(0, 128, 0));
        host.Create(WC_STATICW, style | SS_CENTERIMAGE, rect, 1, u"Age:");
        auto [left, right] = InkColumns(host, rect, 0x008000u);
        // A pixel near the corner, away from the text, shows that the parent's brush fills the
        // whole control.
        EXPECT_EQ(host.Harness().Pixel(1, 20 + 1), 0x008000u) << style;
        EXPECT_GE(left, 0) << style;
        EXPECT_LT(left, leftBelow) << style;
        EXPECT_GT(right, rightAbove) << style;
        if (style == SS_CENTER) {
            // The middle of the 170-pixel control is 85; two pixels are allowed for rounding and
            // uneven space around the glyphs.
            EXPECT_LE(std::abs((left + right) / 2 - 85), 2);
        }
    }
}

TEST(Static, APictureTakesItsSizeAndTheCallerKeepsIt) {
    ControlHost host;
    HWND picture = host.Create(WC_STATICW, SS_BITMAP, RECT{5, 5, 100, 100});
    // Three pixels to a row: the top row is red and the bottom row blue.
    std::uint32_t pixels[6] = {0xFF0000, 0xFF0000, 0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF};
    HBITMAP bitmap = CreateBitmap(3, 2, 1, 32, pixels);
    // STM_SETIMAGE returns the previous image, and there was none.
    EXPECT_EQ(SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap)),
              0);
    host.Harness().PumpUntilIdle();
    RECT rect{};
    GetWindowRect(picture, &rect);
    EXPECT_EQ(rect.right - rect.left, 3);
    EXPECT_EQ(rect.bottom - rect.top, 2);
    // The control's corner is at screen (5, 25), so this is the bitmap's first pixel, and (7, 26)
    // is its last.
    EXPECT_EQ(host.Harness().Pixel(5, 25), 0xFF0000u);
    EXPECT_EQ(host.Harness().Pixel(7, 26), 0x0000FFu);
    EXPECT_EQ(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0),
              reinterpret_cast<LRESULT>(bitmap));
    DestroyWindow(picture);
    BITMAP description{};
    // GetObjectW still succeeds after the control is destroyed, so the bitmap was not deleted with
    // it and the test has to do that.
    EXPECT_NE(GetObjectW(bitmap, sizeof description, &description), 0);
    DeleteObject(bitmap);
}

} // namespace
} // namespace platform::controls::testing
