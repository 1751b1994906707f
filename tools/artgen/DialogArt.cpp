/*
 * Paints the dialogs' backgrounds and illustrations, each function building a fresh canvas of
 * fixed size and returning it. Later shapes cover or blend over earlier ones, so the order of
 * calls is the layering: where a picture has them, the gradient comes first, then the track lanes,
 * then stopwatch, text and highlights. Coordinates are picture pixels, with y growing downwards.
 */
#include "tools/artgen/DialogArt.h"

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/SevenSegment.h"

namespace artgen {

namespace {

using namespace palette;

// Lanes of a running track, curving through the picture as faint outlines.
void DrawTrackLanes(Canvas& canvas, Point centre, double rx, double ry, int lanes, double step,
                    double opacity) {
    for (int lane = 0; lane < lanes; ++lane) {
        // Each lane is the band between two ellipses whose half-axes differ by 1.2, so rx and ry
        // must exceed 1.2. With ry 100, step 7 and centre y 150, the four lanes top out at y 50,
        // 43, 36 and 29.
        const double a = rx + lane * step, b = ry + lane * step;
        auto onLane = [=](double x, double y) {
            const double outer = ((x - centre.x) * (x - centre.x)) / (a * a) +
                                 ((y - centre.y) * (y - centre.y)) / (b * b);
            const double inner = ((x - centre.x) * (x - centre.x)) / ((a - 1.2) * (a - 1.2)) +
                                 ((y - centre.y) * (y - centre.y)) / ((b - 1.2) * (b - 1.2));
            return outer <= 1.0 && inner > 1.0;
        };
        canvas.Fill(onLane, 0, 0, canvas.Width(), canvas.Height(), kWhite, opacity);
    }
}

} // namespace

Canvas TitleStrip() {
    Canvas canvas(176, 20, kTitle);
    canvas.VerticalGradient(0, 0, 176, 20, Rgb(122, 172, 184), Rgb(70, 118, 132));
    canvas.FillRect(0, 0, 176, 1, Rgb(158, 200, 210));
    canvas.FillRect(0, 19, 176, 20, Rgb(44, 82, 94));
    return canvas;
}

Canvas AboutPicture() {
    Canvas canvas(152, 90, kDialog);
    canvas.VerticalGradient(0, 0, 152, 90, Rgb(236, 245, 247), Rgb(186, 211, 217));
    DrawTrackLanes(canvas, {76, 150}, 120, 100, 4, 7, 0.55);

    const StopwatchLook watch{Rgb(44, 78, 92), kWhite, kRedHand, 1.0, 50};
    DrawStopwatch(canvas, {42, 51}, 30, watch);

    // A small display with a reading, in the look of the page's digits.
    canvas.FillRoundRect(80, 14, 146, 46, 4, kPanel);
    const DigitStyle style{2.6, 0.35, 0.08, kSegmentOn, kSegmentOff};
    const double xs[] = {84, 97, 116, 129};
    const int reading[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        DrawSevenSegmentDigit(canvas, reading[i], {xs[i], 19, xs[i] + 10, 41}, style);
    }
    canvas.FillEllipse({110.6, 25}, 1.5, 1.5, kSegmentOn);
    canvas.FillEllipse({109.6, 35}, 1.5, 1.5, kSegmentOn);

    // Three athletes' splits as bars of different lengths.
    const Colour bars[] = {kTitle, Rgb(238, 160, 32), kHeader};
    const double lengths[] = {62, 48, 36};
    for (int i = 0; i < 3; ++i) {
        const double y = 55 + i * 10;
        canvas.FillRoundRect(82, y, 82 + lengths[i], y + 6, 3, bars[i]);
    }
    return canvas;
}

Canvas AboutStrip() {
    Canvas canvas(170, 21, kDialog);
    canvas.FillRoundRect(0, 0, 170, 21, 6, Rgb(44, 82, 94));
    // Insetting the second shape by one pixel, with radius 5 instead of 6, leaves a dark rim
    // around it.
    canvas.FillRoundRect(1, 1, 169, 20, 5, kTitle);
    canvas.FillRect(6, 1, 164, 2, Rgb(140, 186, 196));
    const StopwatchLook watch{kWhite, kTitle, kWhite, 1.0, 60};
    DrawStopwatch(canvas, {14, 11.5}, 5.5, watch);
    DrawDotText(canvas, "PACELOT", {26, 4}, 2, kWhite);
    const char* version = "1.0";
    // Subtracting the width right-aligns the text at x 164: three characters at dot size 2 take 34
    // pixels, so it starts at 130. The font's only digits are 0 and 1; others would come out
    // blank.
    DrawDotText(canvas, version, {164 - DotTextWidth(version, 2), 4}, 2, Rgb(255, 200, 90));
    return canvas;
}

Canvas AboutBackground() {
    Canvas canvas(176, 180, kTitle);
    canvas.VerticalGradient(0, 0, 176, 70, Rgb(30, 58, 74), kTitle);
    // Both gradients meet in kTitle at row 70, which hides the join.
    canvas.VerticalGradient(0, 70, 176, 180, kTitle, kDialog);
    DrawTrackLanes(canvas, {88, 120}, 110, 92, 5, 8, 0.14);

    const StopwatchLook logo{kWhite, Rgb(30, 58, 74), kCursor, 0.6, 45};
    DrawStopwatch(canvas, {88, 25}, 14, logo);

    // A darker band behind the white title text.
    canvas.Fill([](double, double) { return true; }, 0, 46, 176, 67, Rgb(12, 28, 38), 0.75);
    // The edge lines lie on the band's own first and last rows and come after it, or the dark
    // blend would dim them.
    canvas.FillRect(0, 46, 176, 47, Rgb(140, 190, 202));
    canvas.FillRect(0, 66, 176, 67, Rgb(140, 190, 202));
    return canvas;
}

} // namespace artgen
