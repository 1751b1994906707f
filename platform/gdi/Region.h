// A set of pixels described by non-overlapping rectangles (right and bottom exclusive).
#pragma once

#include "platform/WinTypes.h"
#include "platform/gdi/RectList.h"

#include <algorithm>
#include <span>

namespace platform::gdi {

class Region {
public:
    Region() = default;
    explicit Region(const RECT& rect);

    void Union(const RECT& rect);
    void Union(const Region& other);
    void Subtract(const RECT& rect);
    void Subtract(const Region& other);
    void Intersect(const RECT& rect);
    void Intersect(const Region& other);
    void Offset(int dx, int dy);
    void Clear() { rects_.clear(); }

    bool IsEmpty() const { return rects_.empty(); }
    // The smallest rectangle holding the region; all zero when it is empty.
    RECT Bounds() const;
    bool Contains(int x, int y) const;
    std::span<const RECT> Rects() const { return rects_.View(); }

private:
    RectList rects_;
};

bool IsEmptyRect(const RECT& rect);
// value + by, kept within +-2^30 so that coordinates from outside never overflow on the way
// to the pixels (nothing that far away is ever drawn). Inline: every window origin and every
// blit adds coordinates.
inline LONG AddCoordinates(LONG value, LONG by) {
    constexpr long long kLimit = 1LL << 30;
    return static_cast<LONG>(std::clamp(static_cast<long long>(value) + by, -kLimit, kLimit));
}
// The rectangle moved by (dx, dy), each edge by AddCoordinates. Inline for the same reason.
inline RECT ShiftRect(const RECT& rect, LONG dx, LONG dy) {
    return RECT{AddCoordinates(rect.left, dx), AddCoordinates(rect.top, dy),
                AddCoordinates(rect.right, dx), AddCoordinates(rect.bottom, dy)};
}
// The overlap of two rectangles; an empty result is all zero.
RECT IntersectRects(const RECT& a, const RECT& b);

} // namespace platform::gdi
