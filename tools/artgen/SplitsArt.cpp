#include "tools/artgen/SplitsArt.h"

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"

namespace artgen {

using namespace palette;

// The tree shows this picture only where it paints white, so the mark stays pale enough
// for black text over it to read.
Canvas SplitsWatermark() {
    Canvas canvas(56, 55, kWhite);
    const StopwatchLook mark{Rgb(212, 228, 232), kWhite, Rgb(236, 214, 176), 1.0, 50};
    DrawStopwatch(canvas, {30, 33}, 19, mark);
    return canvas;
}

Canvas HeaderFill() {
    Canvas canvas(1, 20, kHeader);
    canvas.VerticalGradient(0, 1, 1, 19, Rgb(108, 118, 154), Rgb(62, 70, 100));
    canvas.Set(0, 0, Rgb(140, 150, 184));
    canvas.Set(0, 19, Rgb(40, 46, 68));
    return canvas;
}

Canvas HeaderSeparator() {
    Canvas canvas(2, 20, kHeader);
    canvas.VerticalGradient(0, 0, 1, 20, Rgb(52, 58, 84), Rgb(34, 38, 58));
    canvas.VerticalGradient(1, 0, 2, 20, Rgb(150, 160, 192), Rgb(110, 120, 156));
    return canvas;
}

} // namespace artgen
