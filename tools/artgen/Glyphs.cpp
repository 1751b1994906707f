/*
 * Draws dot-matrix text and a stopwatch out of the canvas's basic shapes. Text goes character by
 * character through the Font table, and DotTextWidth gives its width beforehand so that callers
 * can align it. The stopwatch's parts are sized as fractions of the radius, so one routine serves
 * large pictures and small icons alike, with Polar turning dial angles into canvas points.
 */
#include "tools/artgen/Glyphs.h"

#include <array>
#include <cmath>
#include <map>

namespace artgen {

namespace {

using Glyph = std::array<const char*, 7>;

// Each glyph row needs five characters, since DrawDotText reads columns 0 to 4.
const std::map<char, Glyph>& Font() {
    static const std::map<char, Glyph> font = {
        {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
        {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
        {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
        {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
        {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
        {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
        {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
        {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
        {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
        {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    };
    return font;
}

constexpr int kAdvance = 6; // glyph width plus one column of space
constexpr double kPi = 3.14159265358979323846;

Point Polar(Point centre, double radius, double degrees) {
    const double a = degrees * kPi / 180.0;
    // Sine for x and minus cosine for y make 0 degrees point up and angles grow clockwise, as y
    // runs downwards: 90 degrees gives the point at centre.x + radius.
    return Point{centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
}

} // namespace

double DotTextWidth(std::string_view text, double dot) {
    return text.empty() ? 0 : (double(text.size()) * kAdvance - 1) * dot;
}

double DrawDotText(Canvas& canvas, std::string_view text, Point topLeft, double dot,
                   Colour colour) {
    double x = topLeft.x;
    for (char c : text) {
        auto glyph = Font().find(c);
        if (glyph != Font().end()) {
            for (int row = 0; row < 7; ++row) {
                for (int col = 0; col < 5; ++col) {
                    if (glyph->second[row][col] == '#') {
                        const double px = x + col * dot, py = topLeft.y + row * dot;
                        canvas.FillRoundRect(px, py, px + dot, py + dot, dot * 0.2, colour);
                    }
                }
            }
        }
        // A character without a glyph advances too. The returned x includes the blank column after
        // the last character, one dot more than DotTextWidth counts.
        x += kAdvance * dot;
    }
    return x;
}

void DrawStopwatch(Canvas& canvas, Point centre, double radius, const StopwatchLook& look) {
    // The crown reaches 1.38 radii above the centre, so a radius of 30 needs 41.4 pixels of room
    // there.
    const double stem = radius * 0.16;
    canvas.FillRect(centre.x - stem, centre.y - radius * 1.22, centre.x + stem,
                    centre.y - radius * 0.9, look.ring);
    canvas.FillRoundRect(centre.x - radius * 0.3, centre.y - radius * 1.38, centre.x + radius * 0.3,
                         centre.y - radius * 1.16, radius * 0.08, look.ring);
    canvas.Line(Polar(centre, radius * 0.95, 45), Polar(centre, radius * 1.2, 45), radius * 0.22,
                look.ring);
    // The face reaches 0.86 of the radius and the ring starts at 0.84; the overlap keeps the
    // background from showing between them.
    canvas.FillEllipse(centre, radius * 0.86, radius * 0.86, look.face, look.faceOpacity);
    canvas.FillRing(centre, radius, radius * 0.84, look.ring);
    for (int tick = 0; tick < 12; ++tick) {
        // Ticks 0, 3, 6 and 9, at the quarter turns, are longer and thicker.
        const double inner = tick % 3 == 0 ? 0.6 : 0.7;
        canvas.Line(Polar(centre, radius * inner, tick * 30.0),
                    Polar(centre, radius * 0.78, tick * 30.0),
                    radius * (tick % 3 == 0 ? 0.09 : 0.05), look.ring);
    }
    canvas.Line(centre, Polar(centre, radius * 0.7, look.handAngle), radius * 0.08, look.hand);
    canvas.FillEllipse(centre, radius * 0.1, radius * 0.1, look.hand);
}

} // namespace artgen
