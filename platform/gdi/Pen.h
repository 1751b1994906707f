// A pen: solid lines of a width and colour, or no lines at all (PS_NULL).
#pragma once

#include "platform/gdi/GdiObject.h"

#include <memory>

namespace platform::gdi {

class Pen : public GdiObject {
public:
    static constexpr ObjectKind kKind = ObjectKind::Pen;

    Pen(int style, int width, COLORREF colour);

    bool IsNull() const;
    // Lines are at least one pixel wide.
    int Width() const { return width_; }
    COLORREF Colour() const { return colour_; }

    int Describe(int bufferSize, void* buffer) const override;

private:
    int style_;
    int width_;
    COLORREF colour_;
};

} // namespace platform::gdi
