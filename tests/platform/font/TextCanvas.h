// A small white surface with a DC over it, and a font selected for the scope of a test.
#pragma once

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Surface.h"

#include <cstdint>

namespace pacelot::test {

inline constexpr std::uint32_t kWhite = 0xFFFFFF;

class TextCanvas {
public:
    TextCanvas(int width, int height);
    ~TextCanvas();
    TextCanvas(const TextCanvas&) = delete;
    TextCanvas& operator=(const TextCanvas&) = delete;

    HDC Dc() const { return dc_; }
    const platform::gdi::Surface& Pixels() const { return surface_; }
    std::uint32_t Pixel(int x, int y) const { return surface_.Pixel(x, y); }
    void Clear();
    // The smallest rectangle holding every pixel that is not white; empty when none is.
    RECT InkBounds() const;
    bool SamePixels(const TextCanvas& other) const;

private:
    platform::gdi::Surface surface_;
    HDC dc_;
};

// Creates a font, selects it into dc, and undoes both at the end of the scope.
class ScopedFont {
public:
    ScopedFont(HDC dc, int height, const char16_t* face, int weight = 400, bool italic = false,
               bool underline = false, bool strikeOut = false);
    ~ScopedFont();
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;

    HFONT Handle() const { return font_; }

private:
    HDC dc_;
    HFONT font_;
    HGDIOBJ previous_;
};

bool Contains(const RECT& outer, const RECT& inner);

} // namespace pacelot::test
