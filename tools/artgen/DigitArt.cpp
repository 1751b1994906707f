/*
 * Paints the strips of digits 0 to 9 and the panel they are copied onto. Both digit sizes go
 * through DigitStrip with their own cell geometry, while DigitBackground uses the same geometry
 * and the digit positions to place the colon, the point and the icon. Strips and panel share the
 * kPanel colour and the skew, so that a normal cell blends in once copied.
 */
#include "tools/artgen/DigitArt.h"

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SevenSegment.h"

namespace artgen {

namespace {

using namespace palette;

constexpr double kSkew = 0.08;

struct CellGeometry {
    int width, height;
    DigitBox box; // inside one cell
    double thickness;
    double cursorRadius;
};

// Where the page draws its digits on the 176 x 52 panel.
constexpr int kLargeTop = 5, kSmallTop = 24;
constexpr int kLargeX[] = {7, 38, 76, 107};
constexpr int kSmallX[] = {139, 155};

const CellGeometry kLarge{25, 40, {3.5, 3.0, 21.5, 37.0}, 4.6, 3.0};
const CellGeometry kSmall{13, 21, {2.0, 2.0, 11.0, 19.0}, 2.6, 2.0};

Canvas DigitStrip(const CellGeometry& cell, DigitLook look) {
    Canvas canvas(cell.width * 10, cell.height, kPanel);
    const bool cursor = look == DigitLook::Cursor;
    const DigitStyle style{cell.thickness, cell.thickness * 0.14, kSkew,
                           cursor ? kCursorOn : kSegmentOn, cursor ? kCursorOff : kSegmentOff};
    for (int digit = 0; digit < 10; ++digit) {
        const double x = digit * cell.width;
        if (cursor) {
            canvas.FillRoundRect(x + 0.5, 0.5, x + cell.width - 0.5, cell.height - 0.5,
                                 cell.cursorRadius, kCursor);
        }
        // The box leaves room for the lean: a large digit's top lies 17 pixels above its middle
        // and moves right by 1.36, from 21.5 to 22.86, still inside the 25-pixel cell.
        const DigitBox box{x + cell.box.left, cell.box.top, x + cell.box.right, cell.box.bottom};
        DrawSevenSegmentDigit(canvas, digit, box, style);
    }
    return canvas;
}

} // namespace

Canvas LargeDigits(DigitLook look) {
    return DigitStrip(kLarge, look);
}

Canvas SmallDigits(DigitLook look) {
    return DigitStrip(kSmall, look);
}

Canvas DigitBackground() {
    Canvas canvas(176, 52, kTitle);
    canvas.VerticalGradient(0, 0, 176, 52, Rgb(128, 176, 188), Rgb(56, 98, 112));
    canvas.FillRoundRect(1, 1, 175, 51, 6, Rgb(8, 16, 22));
    canvas.FillRoundRect(2, 2, 174, 50, 5, kPanel);
    canvas.Line({9, 48}, {167, 48}, 1, kSegmentOff);

    // The colon sits between the minute and second pairs, the point before the hundredths.
    const DigitBox large{0, kLargeTop + kLarge.box.top, 0, kLargeTop + kLarge.box.bottom};
    // The middle of the gap between the pairs: (38 + 25 + 76) / 2 = 69.5. The dots at y 18.5 and
    // 31.5 lie 6.5 either side of the large digits' middle at 25, so Lean shifts them by 0.52 in
    // opposite directions.
    const double colonX = (kLargeX[1] + kLarge.width + kLargeX[2]) / 2.0;
    for (double y : {kLargeTop + 13.5, kLargeTop + 26.5}) {
        canvas.FillEllipse(Lean({colonX, y}, large, kSkew), 2.3, 2.3, kSegmentOn);
    }
    const double pointX = (kLargeX[3] + kLarge.width + kSmallX[0]) / 2.0;
    // At y 43 the point is 18 below the large digits' middle, so it moves 1.44 left, to about 134.
    canvas.FillEllipse(Lean({pointX, kSmallTop + 19.0}, large, kSkew), 1.9, 1.9, kSegmentOn);

    // A small stopwatch above the hundredths says what the reading is.
    const StopwatchLook icon{Mix(kPanel, kSegmentOn, 0.5), kPanel, Mix(kPanel, kSegmentOn, 0.8),
                             1.0, 60};
    DrawStopwatch(canvas, {(kSmallX[0] + kSmallX[1] + kSmall.width) / 2.0, 15.0}, 6.0, icon);
    return canvas;
}

} // namespace artgen
