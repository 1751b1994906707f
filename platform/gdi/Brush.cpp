/*
 * Builds brushes and turns them into target pixels one row at a time. A pattern brush keeps its
 * own copy of the pixels, while text and background colours and the origin are read from the DC at
 * each fill, so one brush can look different on two DCs.
 */
#include "platform/gdi/Brush.h"

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// The % operator keeps the sign of value, so a position left of or above the origin needs the
// period added: -3 with period 8 leaves -3, which becomes 5. The period must not be 0.
int Wrap(int value, int period) {
    const int rest = value % period;
    return rest < 0 ? rest + period : rest;
}

} // namespace

Brush::Brush(Style style, COLORREF colour) : GdiObject(kKind), style_(style), colour_(colour) {}

std::unique_ptr<Brush> Brush::MakeSolid(COLORREF colour) {
    return std::unique_ptr<Brush>(new Brush(Style::Solid, colour & 0xFFFFFF));
}

std::unique_ptr<Brush> Brush::MakeNull() {
    return std::unique_ptr<Brush>(new Brush(Style::Null, 0));
}

std::unique_ptr<Brush> Brush::MakePattern(const Surface& pattern, bool monochrome) {
    auto brush = std::unique_ptr<Brush>(new Brush(Style::Pattern, 0));
    brush->monochrome_ = monochrome;
    brush->pattern_ = std::make_unique<Surface>(pattern.Width(), pattern.Height());
    for (int y = 0; y < pattern.Height(); ++y) {
        std::copy_n(pattern.Row(y), pattern.Width(), brush->pattern_->Row(y));
    }
    return brush;
}

void Brush::FillSpan(const DeviceContext& dc, int x, int y, int count, std::uint32_t* out) const {
    if (style_ != Style::Pattern) {
        // A null brush would land here too and give its colour 0, so the fills test for it before
        // they ask for pixels.
        std::fill_n(out, count, dc.DevicePixel(colour_));
        return;
    }
    const Surface& pattern = *pattern_;
    const POINT origin = dc.Origin();
    const std::uint32_t* row = pattern.Row(Wrap(y - origin.y, pattern.Height()));
    const std::uint32_t black = dc.DevicePixel(dc.TextColour());
    const std::uint32_t white = dc.DevicePixel(dc.BackgroundColour());
    // Only the start needs the division; the loop then steps along and returns to 0 at the
    // pattern's width.
    int column = Wrap(x - origin.x, pattern.Width());
    for (int i = 0; i < count; ++i) {
        const std::uint32_t pixel = row[column];
        out[i] = monochrome_ ? (pixel != 0 ? white : black) : pixel;
        if (++column == pattern.Width()) {
            column = 0;
        }
    }
}

int Brush::Describe(int bufferSize, void* buffer) const {
    LOGBRUSH description{};
    description.lbStyle = style_ == Style::Solid  ? BS_SOLID
                          : style_ == Style::Null ? BS_NULL
                                                  : BS_PATTERN;
    description.lbColor = colour_;
    return CopyDescription(description, bufferSize, buffer);
}

} // namespace platform::gdi
