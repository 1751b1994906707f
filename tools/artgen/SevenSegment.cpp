/*
 * Draws a digit as seven polygons, lit or unlit. The segments are laid out upright from the box
 * and the style's thickness, then each corner goes through Lean, which callers can also use for
 * marks beside the digits.
 */
#include "tools/artgen/SevenSegment.h"

#include <array>

namespace artgen {

namespace {

// Segments a to g: top, top right, bottom right, bottom, bottom left, top left, middle.
constexpr std::array<unsigned, 10> kLitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// A hexagon around the centre line y. The gap pulls both tips in, which keeps segments apart at
// the corners: x0 5.8, x1 19.2 and gap 0.644 put the tips at 6.444 and 18.556.
std::vector<Point> HorizontalSegment(double x0, double x1, double y, double half, double gap) {
    return {{x0 + gap, y}, {x0 + gap + half, y - half}, {x1 - gap - half, y - half},
            {x1 - gap, y}, {x1 - gap - half, y + half}, {x0 + gap + half, y + half}};
}

std::vector<Point> VerticalSegment(double x, double y0, double y1, double half, double gap) {
    return {{x, y0 + gap}, {x + half, y0 + gap + half}, {x + half, y1 - gap - half},
            {x, y1 - gap}, {x - half, y1 - gap - half}, {x - half, y0 + gap + half}};
}

} // namespace

Point Lean(Point p, DigitBox box, double skew) {
    // With a positive skew, points above the middle move right and those below move left: for a
    // middle of 20 and skew 0.08, y 3 shifts by 1.36.
    return Point{p.x + skew * ((box.top + box.bottom) / 2 - p.y), p.y};
}

void DrawSevenSegmentDigit(Canvas& canvas, int digit, DigitBox box, const DigitStyle& style) {
    const double half = style.thickness / 2;
    // Centre lines run half a thickness inside the box, so the upright segments' outer edges lie
    // on its sides.
    const double left = box.left + half, right = box.right - half;
    const double top = box.top + half, bottom = box.bottom - half;
    const double middle = (box.top + box.bottom) / 2;
    // The order must follow the bits of kLitSegments, lowest first.
    const std::array<std::vector<Point>, 7> segments = {
        HorizontalSegment(left, right, top, half, style.gap),
        VerticalSegment(right, top, middle, half, style.gap),
        VerticalSegment(right, middle, bottom, half, style.gap),
        HorizontalSegment(left, right, bottom, half, style.gap),
        VerticalSegment(left, middle, bottom, half, style.gap),
        VerticalSegment(left, top, middle, half, style.gap),
        HorizontalSegment(left, right, middle, half, style.gap),
    };
    for (std::size_t s = 0; s < segments.size(); ++s) {
        std::vector<Point> shape = segments[s];
        for (Point& p : shape) {
            p = Lean(p, box, style.skew);
        }
        // digit must be 0 to 9, the range of the table. For 1, the bits 0000110 light segments 1
        // and 2, the two on the right.
        const bool lit = (kLitSegments[digit] >> s) & 1;
        canvas.FillPolygon(shape, lit ? style.on : style.off);
    }
}

} // namespace artgen
