// Draws lines of text on a device context in its selected font: the background cell in
// OPAQUE mode, the anti-aliased glyphs in the text colour, underline and strike-out lines.
#pragma once

#include "platform/font/Font.h"
#include "platform/gdi/DeviceContext.h"

#include <optional>
#include <span>
#include <string_view>

namespace platform::font {

class TextPainter {
public:
    // clip, in logical coordinates, further limits what is drawn.
    TextPainter(gdi::DeviceContext& dc, Font& font, std::optional<RECT> clip);

    // Draws text[begin, end) with the top-left corner of its cell at (x, y). marked holds
    // positions in text to underline (the "&" prefixes); advances, when not empty, holds
    // each drawn character's advance in place of the font's.
    void DrawLine(std::u32string_view text, std::size_t begin, std::size_t end, int x, int y,
                  std::span<const std::size_t> marked, std::span<const int> advances = {});

private:
    void Fill(RECT rect, COLORREF colour);
    void DrawGlyph(const Glyph& glyph, int penX, int baseline);
    void DrawLineAcross(int left, int right, int top, int thickness);

    gdi::DeviceContext& dc_;
    ScaledFace& face_;
    const Font& font_;
    std::optional<RECT> clip_;
};

} // namespace platform::font
