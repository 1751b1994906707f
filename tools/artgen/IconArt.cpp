#include "tools/artgen/IconArt.h"

#include "tools/artgen/Glyphs.h"
#include "tools/artgen/Palette.h"

namespace artgen {

using namespace palette;

Canvas ProgramIcon(int size) {
    // Drawn on a 48-pixel grid and scaled, so every size shows the same picture.
    const double unit = size / 48.0;
    Canvas canvas(size, size, kPanel);
    canvas.VerticalGradient(0, 0, size, size, Rgb(104, 160, 174), Rgb(44, 82, 94));
    canvas.FillRoundRect(2 * unit, 2 * unit, 46 * unit, 46 * unit, 8 * unit, kPanel, 0.35);
    const StopwatchLook watch{kWhite, kPanel, kRedHand, 1.0, 50};
    DrawStopwatch(canvas, {24 * unit, 26.5 * unit}, 16 * unit, watch);
    return canvas;
}

} // namespace artgen
