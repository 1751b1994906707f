/*
 * Fills a rectangle with a brush by running a raster operation over its rows inside each clip
 * rectangle, and finds the brush that a handle stands for. A solid brush with the default
 * operation takes a direct fill. Otherwise the brush pixels, when the operation reads them, go
 * through a row buffer and are combined with the target in place.
 */
#include "platform/gdi/BrushFill.h"

#include "platform/gdi/RasterOp.h"
#include "platform/gdi/SystemColours.h"

#include <vector>

namespace platform::gdi {

namespace {

constexpr std::uintptr_t kSystemColourBrushes = 31;

} // namespace

void FillWithBrush(DeviceContext& dc, const RECT& rect, const Brush& brush, std::uint8_t code) {
    const bool needsPattern = RopNeedsPattern(code);
    if (dc.Clip().IsEmpty() || (needsPattern && brush.BrushStyle() == Brush::Style::Null)) {
        return;
    }
    if (code == 0xF0 && brush.BrushStyle() == Brush::Style::Solid) {
        dc.FillTargetRect(rect, dc.DevicePixel(brush.Colour()));
        return;
    }
    Surface& target = *dc.Target();
    std::vector<std::uint32_t> pattern;
    for (const RECT& clip : dc.Clip().Rects()) {
        const RECT part = IntersectRects(rect, clip);
        const int count = part.right - part.left;
        pattern.resize(static_cast<std::size_t>(count));
        for (LONG y = part.top; y < part.bottom; ++y) {
            if (needsPattern) {
                brush.FillSpan(dc, part.left, y, count, pattern.data());
            }
            ApplyRopSpan(code, RopSpan{target.Row(y) + part.left, nullptr,
                                       needsPattern ? pattern.data() : nullptr, count});
        }
    }
}

const Brush* ResolveBrush(HBRUSH brush) {
    const auto value = reinterpret_cast<std::uintptr_t>(brush);
    // Small values are a colour index plus one, so 1 gives index 0 and 31 gives index 30; 0 and
    // larger values go to the handle lookup.
    if (value == 0 || value > kSystemColourBrushes) {
        return FromHandle<Brush>(brush);
    }
    // One brush per system colour index, remade only when the colour changes.
    static std::vector<std::unique_ptr<Brush>> brushes(kSystemColourBrushes);
    const COLORREF colour = SystemColour(static_cast<int>(value - 1));
    std::unique_ptr<Brush>& slot = brushes[value - 1];
    // Replacing the brush destroys the old one, so a pointer returned earlier for this handle
    // lasts only until a call that finds the colour changed.
    if (slot == nullptr || slot->Colour() != colour) {
        slot = Brush::MakeSolid(colour);
    }
    return slot.get();
}

} // namespace platform::gdi
