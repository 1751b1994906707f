#pragma once

#include <string_view>

#include "tools/artgen/Canvas.h"

namespace artgen {

// Draws text in a blocky 5 x 7 display font, each dot a square of `dot` pixels, from the
// top-left corner; returns the x after the last character. Characters without a glyph are
// drawn as spaces.
double DrawDotText(Canvas& canvas, std::string_view text, Point topLeft, double dot, Colour colour);

// Width that DrawDotText would take.
double DotTextWidth(std::string_view text, double dot);

// A stopwatch: ring, face, crown and side button, twelve ticks and a hand pointing at
// `handAngle` degrees clockwise from twelve o'clock.
struct StopwatchLook {
    Colour ring;
    Colour face;
    Colour hand;
    double faceOpacity;
    double handAngle;
};
void DrawStopwatch(Canvas& canvas, Point centre, double radius, const StopwatchLook& look);

} // namespace artgen
