// A brush: one colour, nothing (the null brush), or a pattern tiled from the DC's origin.
#pragma once

#include "platform/gdi/GdiObject.h"
#include "platform/gdi/Surface.h"

#include <cstdint>
#include <memory>

namespace platform::gdi {

class DeviceContext;

class Brush : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Brush;
    enum class Style { Solid, Null, Pattern };

    static std::unique_ptr<Brush> MakeSolid(COLORREF colour);
    static std::unique_ptr<Brush> MakeNull();
    // Copies the pattern; a one-bit pattern takes the DC's text colour for its black pixels
    // and its background colour for its white ones when it is used.
    static std::unique_ptr<Brush> MakePattern(const Surface& pattern, bool monochrome);

    Style BrushStyle() const { return style_; }
    COLORREF Colour() const { return colour_; }

    // The brush's pixels for count pixels of one row of dc's target, starting at target
    // (x, y); the pattern is aligned to the DC's origin.
    void FillSpan(const DeviceContext& dc, int x, int y, int count, std::uint32_t* out) const;

    int Describe(int bufferSize, void* buffer) const override;

private:
    Brush(Style style, COLORREF colour);

    Style style_;
    COLORREF colour_;
    bool monochrome_ = false;
    std::unique_ptr<Surface> pattern_;
};

} // namespace platform::gdi
