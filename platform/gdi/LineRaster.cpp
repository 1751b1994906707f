#include "platform/gdi/LineRaster.h"

#include <algorithm>
#include <cstdlib>

namespace platform::gdi {

namespace {

// One pixel of the line: a square of the pen's width centred on it.
void Plot(DeviceContext& dc, LONG x, LONG y, int width, std::uint32_t pixel) {
    const LONG left = x - (width - 1) / 2;
    const LONG top = y - (width - 1) / 2;
    dc.FillTargetRect(RECT{left, top, left + width, top + width}, pixel);
}

// A line that is neither horizontal nor vertical. Step i of the longer axis moves the
// shorter axis by round(i * minor / major), halves rounding away from the start, so any
// step can be computed on its own and only the steps inside the clip are walked.
class SlantedLine {
public:
    SlantedLine(POINT from, POINT to)
        : from_(from), stepX_(to.x > from.x ? 1 : -1), stepY_(to.y > from.y ? 1 : -1),
          dx_(std::llabs(static_cast<long long>(to.x) - from.x)),
          dy_(std::llabs(static_cast<long long>(to.y) - from.y)), major_(std::max(dx_, dy_)) {}

    long long Steps() const { return major_; }

    LONG X(long long step) const { return from_.x + stepX_ * Along(step, dx_); }
    LONG Y(long long step) const { return from_.y + stepY_ * Along(step, dy_); }

    // The steps whose pixels can touch bounds: both coordinates are monotonic in the step,
    // so each bound cuts the steps into one run, found by bisection.
    std::pair<long long, long long> StepsWithin(const RECT& bounds) const {
        long long first = 0;
        long long end = major_;
        const auto narrow = [&](auto coordinate, LONG low, LONG high, int direction) {
            const auto before = [&](long long step) {
                const LONG value = coordinate(step);
                return direction > 0 ? value < low : value >= high;
            };
            const auto notPast = [&](long long step) {
                const LONG value = coordinate(step);
                return direction > 0 ? value < high : value >= low;
            };
            first = std::max(first, Bisect(before));
            end = std::min(end, Bisect(notPast));
        };
        narrow([this](long long step) { return X(step); }, bounds.left, bounds.right, stepX_);
        narrow([this](long long step) { return Y(step); }, bounds.top, bounds.bottom, stepY_);
        return {first, end};
    }

private:
    long long Along(long long step, long long extent) const {
        return (2 * step * extent + major_) / (2 * major_);
    }

    // The first step in 0 to major at which holds(step) turns false (it is true up to some
    // step and false after it).
    template <class Predicate> long long Bisect(Predicate holds) const {
        long long low = 0;
        long long high = major_;
        while (low < high) {
            const long long middle = low + (high - low) / 2;
            if (holds(middle)) {
                low = middle + 1;
            } else {
                high = middle;
            }
        }
        return low;
    }

    POINT from_;
    int stepX_;
    int stepY_;
    long long dx_;
    long long dy_;
    long long major_;
};

} // namespace

void DrawLine(DeviceContext& dc, POINT from, POINT to, const Pen& pen) {
    if (pen.IsNull() || (from.x == to.x && from.y == to.y) || dc.Clip().IsEmpty()) {
        return;
    }
    const std::uint32_t pixel = dc.DevicePixel(pen.Colour());
    const int width = pen.Width();
    const int spread = (width - 1) / 2;
    // Straight lines are one rectangle.
    if (from.y == to.y) {
        const LONG left = from.x < to.x ? from.x : to.x + 1;
        const LONG right = from.x < to.x ? to.x : from.x + 1;
        dc.FillTargetRect(RECT{left - spread, from.y - spread, right - spread + width - 1,
                               from.y - spread + width},
                          pixel);
        return;
    }
    if (from.x == to.x) {
        const LONG top = from.y < to.y ? from.y : to.y + 1;
        const LONG bottom = from.y < to.y ? to.y : from.y + 1;
        dc.FillTargetRect(RECT{from.x - spread, top - spread, from.x - spread + width,
                               bottom - spread + width - 1},
                          pixel);
        return;
    }
    const SlantedLine line(from, to);
    RECT bounds = dc.Clip().Bounds();
    bounds =
        RECT{bounds.left - width, bounds.top - width, bounds.right + width, bounds.bottom + width};
    const auto [first, end] = line.StepsWithin(bounds);
    for (long long step = first; step < end; ++step) {
        Plot(dc, line.X(step), line.Y(step), width, pixel);
    }
}

} // namespace platform::gdi
