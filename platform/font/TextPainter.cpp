/*
 * Paints one line of text in layers: background cell, glyphs with their prefix underlines, then
 * the font's own underline and strike-out. Each layer is cut to the optional clip before it
 * reaches the device context. Solid areas go through one fill helper, while glyphs are blended
 * from their coverage bytes. The pen moves by the same advances that gave the line its width, so
 * the background and lines span exactly the advances drawn.
 */
#include "platform/font/TextPainter.h"

#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace platform::font {

namespace {

// Rectangles that do not meet give an inverted result, which IsEmpty recognises, so test it before
// use.
RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

bool IsEmpty(const RECT& r) {
    return r.left >= r.right || r.top >= r.bottom;
}

} // namespace

TextPainter::TextPainter(gdi::DeviceContext& dc, Font& font, std::optional<RECT> clip)
    : dc_(dc), face_(font.Face()), font_(font), clip_(clip) {}

void TextPainter::Fill(RECT rect, COLORREF colour) {
    if (clip_) {
        rect = Intersection(rect, *clip_);
    }
    if (!IsEmpty(rect)) {
        dc_.FillOpaque(rect, colour);
    }
}

void TextPainter::DrawGlyph(const Glyph& glyph, int penX, int baseline) {
    // The glyph's top counts upwards, so it is subtracted: baseline 20, top 9 and 11 rows cover y
    // from 11 up to, not including, 22.
    const RECT box{penX + glyph.left, baseline - glyph.top, penX + glyph.left + glyph.width,
                   baseline - glyph.top + glyph.rows};
    const RECT visible = clip_ ? Intersection(box, *clip_) : box;
    // Also ends here for glyphs without ink, whose box has no width.
    if (IsEmpty(visible)) {
        return;
    }
    // Skips the coverage that was clipped away: 2 rows and 3 columns cut from a glyph 10 wide
    // start at byte 23. The row step stays glyph.width, however narrow the visible part is.
    const std::uint8_t* first = glyph.coverage.data() +
                                static_cast<std::size_t>(visible.top - box.top) * glyph.width +
                                (visible.left - box.left);
    dc_.BlendMask(visible.left, visible.top, visible.right - visible.left,
                  visible.bottom - visible.top, first, glyph.width, dc_.TextColour());
}

void TextPainter::DrawLineAcross(int left, int right, int top, int thickness) {
    Fill(RECT{left, top, right, top + thickness}, dc_.TextColour());
}

void TextPainter::DrawLine(std::u32string_view text, std::size_t begin, std::size_t end, int x,
                           int y, std::span<const std::size_t> marked,
                           std::span<const int> advances) {
    const auto advanceAt = [&](std::size_t i) {
        return i - begin < advances.size() ? advances[i - begin] : face_.Advance(text[i]);
    };
    // The whole width is needed first, because filling the background character by character would
    // erase ink that reaches beyond its own advance.
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += advanceAt(i);
    }
    const LineMetrics& metrics = face_.Metrics();
    if (dc_.BackgroundMode() == OPAQUE) {
        Fill(RECT{x, y, x + width, y + face_.Height()}, dc_.BackgroundColour());
    }
    const int baseline = y + metrics.ascent;
    const int underlineTop = baseline + metrics.underlineOffset;
    // Marks index the whole text, so those of earlier lines are skipped. This relies on marked
    // being ascending, as does the single step per match below.
    auto nextMark = std::lower_bound(marked.begin(), marked.end(), begin);
    int penX = x;
    for (std::size_t i = begin; i < end; ++i) {
        const int advance = advanceAt(i);
        DrawGlyph(face_.GlyphOf(text[i]), penX, baseline);
        if (nextMark != marked.end() && *nextMark == i) {
            DrawLineAcross(penX, penX + advance, underlineTop, metrics.underlineThickness);
            ++nextMark;
        }
        penX += advance;
    }
    if (font_.Underlined()) {
        DrawLineAcross(x, x + width, underlineTop, metrics.underlineThickness);
    }
    if (font_.StruckOut()) {
        DrawLineAcross(x, x + width, baseline - metrics.strikeOffset, metrics.strikeThickness);
    }
}

} // namespace platform::font
