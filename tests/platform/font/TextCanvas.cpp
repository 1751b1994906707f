/*
 * Gives text tests a white pixel surface to draw on through a DC, and tells them where ink landed
 * or whether two canvases match. The DC is made over the surface with all of it as its clip, and a
 * scoped font can be selected into such a DC while a test draws.
 */
#include "tests/platform/font/TextCanvas.h"

#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace pacelot::test {

TextCanvas::TextCanvas(int width, int height)
    : surface_(width, height),
      dc_(platform::gdi::CreateSurfaceDC(surface_, POINT{0, 0},
                                         platform::gdi::Region(RECT{0, 0, width, height}))) {
    Clear();
}

TextCanvas::~TextCanvas() {
    // The DC draws on surface_, so it goes here, before the members are destroyed.
    platform::gdi::DestroySurfaceDC(dc_);
}

void TextCanvas::Clear() {
    for (int y = 0; y < surface_.Height(); ++y) {
        std::fill(surface_.Row(y), surface_.Row(y) + surface_.Width(), kWhite);
    }
}

RECT TextCanvas::InkBounds() const {
    // Starts inside out: on a 10 x 5 canvas, ink only at (3, 2) turns {10, 5, 0, 0} into {3, 2, 4,
    // 3}.
    RECT bounds{surface_.Width(), surface_.Height(), 0, 0};
    for (int y = 0; y < surface_.Height(); ++y) {
        for (int x = 0; x < surface_.Width(); ++x) {
            if (surface_.Pixel(x, y) != kWhite) {
                bounds =
                    RECT{std::min<LONG>(bounds.left, x), std::min<LONG>(bounds.top, y),
                         std::max<LONG>(bounds.right, x + 1), std::max<LONG>(bounds.bottom, y + 1)};
            }
        }
    }
    return bounds;
}

bool TextCanvas::SamePixels(const TextCanvas& other) const {
    for (int y = 0; y < surface_.Height(); ++y) {
        if (!std::equal(surface_.Row(y), surface_.Row(y) + surface_.Width(),
                        other.surface_.Row(y))) {
            return false;
        }
    }
    return true;
}

ScopedFont::ScopedFont(HDC dc, int height, const char16_t* face, int weight, bool italic,
                       bool underline, bool strikeOut)
    : dc_(dc), font_(CreateFontW(height, 0, 0, 0, weight, italic, underline, strikeOut, 0, 0, 0, 0,
                                 FF_SWISS, face)),
      previous_(SelectObject(dc, font_)) {}

ScopedFont::~ScopedFont() {
    // The old font goes back first, so the DC never holds a deleted one.
    SelectObject(dc_, previous_);
    DeleteObject(font_);
}

bool Contains(const RECT& outer, const RECT& inner) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

} // namespace pacelot::test
