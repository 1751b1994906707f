/*
 * Picks a whole scale for the screen and turns window pixels back into screen pixels. FirstScale
 * and Fit::InWindow both go through ScaleFitting. InWindow also centres the screen, and the two
 * point methods undo that placement by subtracting the offset and then dividing by the scale.
 */
#include "platform/display/WindowFit.h"

#include "platform/display/Screen.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace platform::display {

namespace {

// Floor division, so that a point left of or above the screen stays outside it.
int FloorDivide(int value, int divisor) {
    // Division in C++ rounds toward zero, so -1 / 3 gives 0, a pixel on the screen; the correction
    // gives -1.
    int quotient = value / divisor;
    return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

} // namespace

ScaleSetting ReadScaleSetting(const char* value) {
    if (value == nullptr || *value == 0) {
        return {};
    }
    std::string_view text(value);
    int scale = 0;
    // The number must reach the end of the text, which refuses "2x"; from_chars skips no spaces
    // and takes no plus sign.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), scale);
    if (error == std::errc() && end == text.data() + text.size() && scale >= 1 &&
        scale <= kMaximumScale) {
        return {scale, {}};
    }
    return {std::nullopt, "PACELOT_SCALE=" + std::string(text) +
                              " is not a whole number from 1 to " + std::to_string(kMaximumScale) +
                              "; the scale is chosen from the screen's size"};
}

int ScaleFitting(int width, int height) {
    return std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
}

int FirstScale(int usableWidth, int usableHeight) {
    return ScaleFitting(usableWidth, usableHeight * 9 / 10);
}

Fit Fit::InWindow(int width, int height) {
    int scale = ScaleFitting(width, height);
    // In a window smaller than the screen the scale stays 1 and the offset can go negative,
    // cutting both sides evenly.
    return Fit{scale,
               POINT{(width - kScreenWidth * scale) / 2, (height - kScreenHeight * scale) / 2}};
}

std::optional<POINT> Fit::ScreenPoint(int x, int y) const {
    POINT point{FloorDivide(x - offset.x, scale), FloorDivide(y - offset.y, scale)};
    if (point.x < 0 || point.y < 0 || point.x >= kScreenWidth || point.y >= kScreenHeight) {
        return std::nullopt;
    }
    return point;
}

POINT Fit::NearestScreenPoint(int x, int y) const {
    return POINT{std::clamp(FloorDivide(x - offset.x, scale), 0, kScreenWidth - 1),
                 std::clamp(FloorDivide(y - offset.y, scale), 0, kScreenHeight - 1)};
}

} // namespace platform::display
