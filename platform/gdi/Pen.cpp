/*
 * Normalises a pen's width and colour once, at construction, so that drawing and the LOGPEN
 * description read the same values.
 */
#include "platform/gdi/Pen.h"

#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace platform::gdi {

// A width of 0 or -3 becomes 1; the colour loses its top byte.
Pen::Pen(int style, int width, COLORREF colour)
    : GdiObject(kKind), style_(style), width_(std::max(width, 1)), colour_(colour & 0xFFFFFF) {}

bool Pen::IsNull() const {
    return style_ == PS_NULL;
}

int Pen::Describe(int bufferSize, void* buffer) const {
    LOGPEN description{};
    description.lopnStyle = static_cast<UINT>(style_);
    description.lopnWidth = POINT{width_, 0};
    description.lopnColor = colour_;
    return CopyDescription(description, bufferSize, buffer);
}

} // namespace platform::gdi
