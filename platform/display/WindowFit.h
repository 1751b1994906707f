// How the handheld's screen fits a desktop window: a whole scale factor (no smoothing), the
// screen centred in the window, and the window pixel under the mouse back to a screen pixel.
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <string>

namespace platform::display {

constexpr int kMaximumScale = 8;

// A PACELOT_SCALE value: unset or empty asks for the automatic choice; a whole number from 1
// to kMaximumScale is taken; anything else is refused with the line to print.
struct ScaleSetting {
    std::optional<int> scale;
    std::string refusal;
};
ScaleSetting ReadScaleSetting(const char* value);

// The largest whole scale at which the screen fits the area, at least 1.
int ScaleFitting(int width, int height);
// The first window's scale on a desktop whose usable area is width x height: the largest
// whose window takes at most 90 % of its height (and fits its width), at least 1.
int FirstScale(int usableWidth, int usableHeight);

// The screen drawn in a window of the given size.
struct Fit {
    int scale = 1;
    POINT offset{0, 0}; // where the screen's top left lies in the window

    static Fit InWindow(int width, int height);
    // The screen pixel under a window pixel, or nothing in the margin around the screen.
    std::optional<POINT> ScreenPoint(int x, int y) const;
    // The same, moved onto the nearest screen pixel when it lies in the margin.
    POINT NearestScreenPoint(int x, int y) const;
};

} // namespace platform::display
