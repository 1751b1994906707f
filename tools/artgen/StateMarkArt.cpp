/*
 * Builds a strip of small marks by testing each pixel centre against a shape given as a predicate.
 * StateMarks pairs each shape with two colours, and Draw stamps it into its own cell of a canvas
 * prefilled with the transparent colour.
 */
#include "tools/artgen/StateMarkArt.h"

#include <cmath>
#include <functional>

namespace artgen {

namespace {

constexpr int kSize = 9;
const Colour kTransparent = Rgb(255, 0, 255);

using Shape = std::function<bool(double x, double y)>; // tested at pixel centres

struct Mark {
    Shape inside;
    Colour fill;
    Colour edge; // the pixels of the shape that touch its outside
};

// Cells beyond the 9 x 9 square count as empty, so a shape that reaches the border still gets its
// edge colour there and never looks into the neighbouring mark.
bool Filled(const Shape& inside, int x, int y) {
    return x >= 0 && y >= 0 && x < kSize && y < kSize && inside(x + 0.5, y + 0.5);
}

void Draw(Canvas& canvas, int left, const Mark& mark) {
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (!Filled(mark.inside, x, y)) {
                continue;
            }
            // Only the four direct neighbours count, not diagonals. The stopped square covers
            // pixels 1 to 7, so its rim is one pixel wide around a 5 x 5 fill.
            bool edge = !Filled(mark.inside, x - 1, y) || !Filled(mark.inside, x + 1, y) ||
                        !Filled(mark.inside, x, y - 1) || !Filled(mark.inside, x, y + 1);
            canvas.Set(left + x, y, edge ? mark.edge : mark.fill);
        }
    }
}

double Distance(double x, double y) {
    return std::hypot(x - kSize / 2.0, y - kSize / 2.0);
}

} // namespace

Canvas StateMarks() {
    const Mark marks[] = {
        // Idle: an empty ring, nothing measured yet.
        {[](double x, double y) { return Distance(x, y) <= 4.3 && Distance(x, y) >= 2.6; },
         Rgb(118, 124, 130), Rgb(118, 124, 130)},
        // Running: a triangle pointing on.
        {[](double x, double y) { return x >= 1.5 && std::abs(y - 4.5) <= (8.2 - x) * 0.6; },
         Rgb(46, 182, 76), Rgb(18, 104, 40)},
        // Paused: two upright bars.
        {[](double x, double y) {
             return y >= 1 && y <= 8 && ((x >= 1 && x <= 4) || (x >= 5 && x <= 8));
         },
         Rgb(246, 178, 40), Rgb(150, 96, 8)},
        // Stopped: a square.
        {[](double x, double y) { return x >= 1 && x <= 8 && y >= 1 && y <= 8; }, Rgb(222, 72, 52),
         Rgb(130, 30, 20)},
    };
    Canvas canvas(kSize * 4, kSize, kTransparent);
    // The array order fixes each mark's place: paused, at index 2, starts at x = 18.
    for (int i = 0; i < 4; ++i) {
        Draw(canvas, i * kSize, marks[i]);
    }
    return canvas;
}

} // namespace artgen
