#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

struct DigitStyle {
    double thickness; // of a segment, in pixels
    double gap;       // between neighbouring segments
    double skew;      // horizontal lean per pixel above the digit's middle
    Colour on;
    Colour off; // the unlit segments, faintly visible as on a real display
};

// The box the segments fill; a cell leaves a margin around it.
struct DigitBox {
    double left, top, right, bottom;
};

// Draws digit 0 to 9 as seven segments with pointed ends inside the box.
void DrawSevenSegmentDigit(Canvas& canvas, int digit, DigitBox box, const DigitStyle& style);

// Moves a point as the digits lean, so that marks beside the digits (colon, point) lean too.
Point Lean(Point p, DigitBox box, double skew);

} // namespace artgen
