// Small rectangle helpers of the custom controls.
#pragma once

#include "platform/Windows.h"

#include <algorithm>

namespace shell::controls {

inline int Width(const RECT& rect) {
    return rect.right - rect.left;
}

inline int Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

inline bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Whether (x, y) lies inside, the right and bottom edges excluded.
inline bool Contains(const RECT& rect, int x, int y) {
    return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
}

inline bool Intersects(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The part both share; empty (IsEmpty) when they do not meet.
inline RECT Intersection(const RECT& a, const RECT& b) {
    return RECT{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
}

inline RECT Offset(RECT rect, int dx, int dy) {
    return RECT{rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

} // namespace shell::controls
