/*
 * Paints simple shapes onto a grid of floating-point colours and exports the grid as bytes. The
 * shape methods supply a point test and a bounding box, and Fill samples the test in the pixels of
 * that box and blends the colour in by the share of hits; VerticalGradient sets its pixels
 * directly. Later calls paint over earlier ones, so their order matters. Rounding waits until
 * Rgb8, which keeps its errors from adding up over many blends.
 */
#include "tools/artgen/Canvas.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

constexpr int kSamples = 5; // samples per pixel along each axis

// Clamping comes first, because a value such as 256 would wrap to 0 in the cast.
std::uint8_t ToByte(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 255.0)));
}

} // namespace

Colour Rgb(int r, int g, int b) {
    return Colour{double(r), double(g), double(b)};
}

Colour Mix(Colour a, Colour b, double t) {
    return Colour{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(std::size_t(width) * height, fill) {}

Colour Canvas::At(int x, int y) const {
    // Rows lie one after another, so in a canvas 10 wide the pixel (3, 2) has index 23. Unlike
    // Set, this does not check the range; Fill clips its box before reading.
    return pixels_[std::size_t(y) * width_ + x];
}

void Canvas::Set(int x, int y, Colour c) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) {
        pixels_[std::size_t(y) * width_ + x] = c;
    }
}

void Canvas::Fill(const Inside& inside, double left, double top, double right, double bottom,
                  Colour colour, double opacity) {
    // The box is rounded outwards and cut to the canvas: 2.3 to 4.1 covers columns 2, 3 and 4, and
    // a box wholly outside covers none.
    const int x0 = std::max(0, int(std::floor(left)));
    const int y0 = std::max(0, int(std::floor(top)));
    const int x1 = std::min(width_, int(std::ceil(right)));
    const int y1 = std::min(height_, int(std::ceil(bottom)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    if (inside(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples)) {
                        ++hits;
                    }
                }
            }
            if (hits > 0) {
                // At opacity 0.5, 10 hits of 25 blend in a fifth of the colour.
                const double share = opacity * hits / (kSamples * kSamples);
                Set(x, y, Mix(At(x, y), colour, share));
            }
        }
    }
}

void Canvas::FillRect(double left, double top, double right, double bottom, Colour colour) {
    // The left and top edges belong to the rectangle and the right and bottom ones do not, so
    // rectangles that touch share no sample.
    Fill([&](double x, double y) { return x >= left && x < right && y >= top && y < bottom; }, left,
         top, right, bottom, colour);
}

void Canvas::FillRoundRect(double left, double top, double right, double bottom, double radius,
                           Colour colour, double opacity) {
    auto inside = [=](double x, double y) {
        if (x < left || x >= right || y < top || y >= bottom) {
            return false;
        }
        // The nearest point of the rectangle shrunk by the radius. With the corner at (0, 0) and
        // radius 2, (0.5, 0.5) is 4.5 in squared distance from (2, 2), over the limit of 4. The
        // radius may be at most half of either side, as std::clamp needs ordered bounds.
        const double cx = std::clamp(x, left + radius, right - radius);
        const double cy = std::clamp(y, top + radius, bottom - radius);
        return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
    };
    Fill(inside, left, top, right, bottom, colour, opacity);
}

void Canvas::FillEllipse(Point c, double rx, double ry, Colour colour, double opacity) {
    auto inside = [=](double x, double y) {
        const double dx = (x - c.x) / rx, dy = (y - c.y) / ry;
        return dx * dx + dy * dy <= 1.0;
    };
    Fill(inside, c.x - rx, c.y - ry, c.x + rx, c.y + ry, colour, opacity);
}

void Canvas::FillRing(Point c, double outer, double inner, Colour colour, double opacity) {
    auto inside = [=](double x, double y) {
        const double d = (x - c.x) * (x - c.x) + (y - c.y) * (y - c.y);
        return d <= outer * outer && d >= inner * inner;
    };
    Fill(inside, c.x - outer, c.y - outer, c.x + outer, c.y + outer, colour, opacity);
}

void Canvas::FillPolygon(const std::vector<Point>& points, Colour colour, double opacity) {
    // The box starts inverted, so an empty list of points covers no pixel and the test below never
    // runs.
    double left = width_, top = height_, right = 0, bottom = 0;
    for (const Point& p : points) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    // Even-odd rule by counting the edges a ray to the right crosses.
    auto inside = [&](double x, double y) {
        bool in = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const Point& a = points[i];
            const Point& b = points[j];
            // The first comparison passes only edges whose ends lie on different sides of the ray,
            // so b.y - a.y is not zero in the division.
            if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
                in = !in;
            }
        }
        return in;
    };
    Fill(inside, left, top, right, bottom, colour, opacity);
}

void Canvas::Line(Point from, Point to, double width, Colour colour, double opacity) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    const double half = width / 2;
    auto inside = [=](double x, double y) {
        // The nearest position along the line, held between its ends, which makes the ends round:
        // from (0, 0) to (10, 0) with width 2, (10.6, 0.6) is still inside.
        const double t =
            std::clamp(((x - from.x) * dx + (y - from.y) * dy) / (length * length), 0.0, 1.0);
        const double px = from.x + t * dx - x, py = from.y + t * dy - y;
        return px * px + py * py <= half * half;
    };
    Fill(inside, std::min(from.x, to.x) - half, std::min(from.y, to.y) - half,
         std::max(from.x, to.x) + half, std::max(from.y, to.y) + half, colour, opacity);
}

void Canvas::VerticalGradient(int left, int top, int right, int bottom, Colour from, Colour to) {
    // Dividing by one less than the height gives the last row exactly the end colour: five rows
    // take 0, 0.25, 0.5, 0.75 and 1. A single row takes the start colour.
    const int rows = std::max(1, bottom - top - 1);
    for (int y = top; y < bottom; ++y) {
        const Colour c = Mix(from, to, double(y - top) / rows);
        for (int x = left; x < right; ++x) {
            Set(x, y, c);
        }
    }
}

std::vector<std::uint8_t> Canvas::Rgb8() const {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels_.size() * 3);
    for (const Colour& c : pixels_) {
        bytes.push_back(ToByte(c.r));
        bytes.push_back(ToByte(c.g));
        bytes.push_back(ToByte(c.b));
    }
    return bytes;
}

} // namespace artgen
