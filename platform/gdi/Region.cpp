#include "platform/gdi/Region.h"

#include <algorithm>

namespace platform::gdi {

namespace {

bool Overlaps(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Appends the parts of piece outside cut (at most four rectangles) to out.
void AppendDifference(const RECT& piece, const RECT& cut, std::vector<RECT>& out) {
    if (!Overlaps(piece, cut)) {
        out.push_back(piece);
        return;
    }
    if (piece.top < cut.top) {
        out.push_back(RECT{piece.left, piece.top, piece.right, cut.top});
    }
    if (cut.bottom < piece.bottom) {
        out.push_back(RECT{piece.left, cut.bottom, piece.right, piece.bottom});
    }
    const LONG top = std::max(piece.top, cut.top);
    const LONG bottom = std::min(piece.bottom, cut.bottom);
    if (piece.left < cut.left) {
        out.push_back(RECT{piece.left, top, cut.left, bottom});
    }
    if (cut.right < piece.right) {
        out.push_back(RECT{cut.right, top, piece.right, bottom});
    }
}

// Two rectangles that share a whole edge become one, so that repeated unions of neighbouring
// rectangles do not fragment the region.
bool TryMerge(RECT& a, const RECT& b) {
    if (a.top == b.top && a.bottom == b.bottom && (a.right == b.left || b.right == a.left)) {
        a.left = std::min(a.left, b.left);
        a.right = std::max(a.right, b.right);
        return true;
    }
    if (a.left == b.left && a.right == b.right && (a.bottom == b.top || b.bottom == a.top)) {
        a.top = std::min(a.top, b.top);
        a.bottom = std::max(a.bottom, b.bottom);
        return true;
    }
    return false;
}

void Coalesce(std::vector<RECT>& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (TryMerge(rects[i], rects[j])) {
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                    break;
                }
            }
        }
    }
}

} // namespace

RECT ShiftRect(const RECT& rect, LONG dx, LONG dy) {
    return RECT{AddCoordinates(rect.left, dx), AddCoordinates(rect.top, dy),
                AddCoordinates(rect.right, dx), AddCoordinates(rect.bottom, dy)};
}

bool IsEmptyRect(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    const RECT overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    return IsEmptyRect(overlap) ? RECT{0, 0, 0, 0} : overlap;
}

Region::Region(const RECT& rect) {
    if (!IsEmptyRect(rect)) {
        rects_.push_back(rect);
    }
}

void Region::Union(const RECT& rect) {
    if (IsEmptyRect(rect)) {
        return;
    }
    std::vector<RECT> pieces{rect};
    for (const RECT& existing : rects_) {
        std::vector<RECT> rest;
        for (const RECT& piece : pieces) {
            AppendDifference(piece, existing, rest);
        }
        pieces = std::move(rest);
        if (pieces.empty()) {
            return;
        }
    }
    rects_.insert(rects_.end(), pieces.begin(), pieces.end());
    Coalesce(rects_);
}

void Region::Union(const Region& other) {
    for (const RECT& rect : other.rects_) {
        Union(rect);
    }
}

void Region::Subtract(const RECT& rect) {
    // A rectangle that meets none of the region's leaves it as it is, without a new list.
    auto meets = [&rect](const RECT& existing) {
        return !IsEmptyRect(IntersectRects(existing, rect));
    };
    if (IsEmptyRect(rect) || std::none_of(rects_.begin(), rects_.end(), meets)) {
        return;
    }
    std::vector<RECT> rest;
    for (const RECT& existing : rects_) {
        AppendDifference(existing, rect, rest);
    }
    rects_ = std::move(rest);
}

void Region::Subtract(const Region& other) {
    for (const RECT& rect : other.rects_) {
        Subtract(rect);
    }
}

void Region::Intersect(const RECT& rect) {
    std::vector<RECT> kept;
    for (const RECT& existing : rects_) {
        const RECT overlap = IntersectRects(existing, rect);
        if (!IsEmptyRect(overlap)) {
            kept.push_back(overlap);
        }
    }
    rects_ = std::move(kept);
}

void Region::Intersect(const Region& other) {
    // Both sets are disjoint, so their pairwise overlaps are disjoint too.
    std::vector<RECT> kept;
    for (const RECT& mine : rects_) {
        for (const RECT& theirs : other.rects_) {
            const RECT overlap = IntersectRects(mine, theirs);
            if (!IsEmptyRect(overlap)) {
                kept.push_back(overlap);
            }
        }
    }
    rects_ = std::move(kept);
    Coalesce(rects_);
}

void Region::Offset(int dx, int dy) {
    for (RECT& rect : rects_) {
        rect = ShiftRect(rect, dx, dy);
    }
    // Clamping may have squeezed rectangles far away to nothing.
    std::erase_if(rects_, IsEmptyRect);
}

RECT Region::Bounds() const {
    if (rects_.empty()) {
        return RECT{0, 0, 0, 0};
    }
    RECT bounds = rects_.front();
    for (const RECT& rect : rects_) {
        bounds.left = std::min(bounds.left, rect.left);
        bounds.top = std::min(bounds.top, rect.top);
        bounds.right = std::max(bounds.right, rect.right);
        bounds.bottom = std::max(bounds.bottom, rect.bottom);
    }
    return bounds;
}

bool Region::Contains(int x, int y) const {
    return std::any_of(rects_.begin(), rects_.end(), [x, y](const RECT& rect) {
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}

} // namespace platform::gdi
