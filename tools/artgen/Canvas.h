#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace artgen {

struct Colour {
    double r = 0, g = 0, b = 0;
};

Colour Rgb(int r, int g, int b);
Colour Mix(Colour a, Colour b, double t); // t = 0 gives a, t = 1 gives b

struct Point {
    double x, y;
};

// An RGB picture in floating point, painted with anti-aliased shapes. Shapes are given as
// inside-tests over a bounding box; each pixel's coverage comes from a grid of samples.
class Canvas {
public:
    Canvas(int width, int height, Colour fill);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour At(int x, int y) const;
    void Set(int x, int y, Colour c);

    using Inside = std::function<bool(double x, double y)>;
    // Blends colour over every pixel of [left, right) x [top, bottom) by its covered share.
    void Fill(const Inside& inside, double left, double top, double right, double bottom,
              Colour colour, double opacity = 1.0);

    void FillRect(double left, double top, double right, double bottom, Colour colour);
    void FillRoundRect(double left, double top, double right, double bottom, double radius,
                       Colour colour, double opacity = 1.0);
    void FillEllipse(Point centre, double rx, double ry, Colour colour, double opacity = 1.0);
    void FillRing(Point centre, double outer, double inner, Colour colour, double opacity = 1.0);
    void FillPolygon(const std::vector<Point>& points, Colour colour, double opacity = 1.0);
    void Line(Point from, Point to, double width, Colour colour, double opacity = 1.0);

    // Fills rows top to bottom of [left, right) with a gradient from one colour to another.
    void VerticalGradient(int left, int top, int right, int bottom, Colour from, Colour to);

    std::vector<std::uint8_t> Rgb8() const; // rows top-down, three bytes a pixel

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

} // namespace artgen
