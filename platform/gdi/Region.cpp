/*
 * Keeps a set of pixels as a list of non-empty rectangles that do not overlap. Union cuts the new
 * rectangle by each one present and appends only what is left, Subtract cuts those present, and
 * Intersect replaces them by their overlaps. Union and the intersection of two regions then join
 * neighbours through Coalesce, while the other changes leave the pieces as they fall. Right and
 * bottom edges are exclusive throughout, which lets rectangles touch without sharing a pixel.
 */
#include "platform/gdi/Region.h"

#include <algorithm>

namespace platform::gdi {

namespace {

bool Overlaps(const RECT& a, const RECT& b) {
    // The comparisons are strict, so rectangles that only touch, such as x 0 to 10 and 10 to 20,
    // do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Holds(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// Appends the parts of piece outside cut (at most four rectangles) to out.
void AppendDifference(const RECT& piece, const RECT& cut, RectList& out) {
    if (!Overlaps(piece, cut)) {
        out.push_back(piece);
        return;
    }
    // The bands above and below take the full width, and the side pieces only the rows between, so
    // no two pieces overlap. Cutting {3, 3, 6, 6} out of {0, 0, 10, 10} gives {0, 0, 10, 3}, {0,
    // 6, 10, 10}, {0, 3, 3, 6} and {6, 3, 10, 6}.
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

void Coalesce(RectList& rects) {
    bool merged = true;
    while (merged) {
        merged = false;
        // After a merge the search starts over, because the grown rectangle may now fit one
        // already passed. Each merge removes a rectangle, so the loop ends.
        for (std::size_t i = 0; i < rects.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < rects.size(); ++j) {
                if (TryMerge(rects[i], rects[j])) {
                    rects.erase_at(j);
                    merged = true;
                    break;
                }
            }
        }
    }
}

} // namespace

bool IsEmptyRect(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

RECT IntersectRects(const RECT& a, const RECT& b) {
    const RECT overlap{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                       std::min(a.bottom, b.bottom)};
    // Rectangles that miss each other would give crossed edges; callers get a plain zero rectangle
    // instead.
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
    // The usual cases need no cutting: a first rectangle, one already inside the region, one
    // that covers all of it.
    if (rects_.empty() || Holds(rect, Bounds())) {
        rects_.clear();
        rects_.push_back(rect);
        return;
    }
    // This finds only a single rectangle that holds rect. One covered by several together is cut
    // down to nothing in the loop below.
    if (std::any_of(rects_.begin(), rects_.end(),
                    [&rect](const RECT& existing) { return Holds(existing, rect); })) {
        return;
    }
    RectList pieces;
    pieces.push_back(rect);
    for (const RECT& existing : rects_) {
        RectList rest;
        for (const RECT& piece : pieces) {
            AppendDifference(piece, existing, rest);
        }
        pieces = std::move(rest);
        if (pieces.empty()) {
            return;
        }
    }
    // The pieces lie outside all the old rectangles, so appending them keeps the list free of
    // overlaps.
    for (const RECT& piece : pieces) {
        rects_.push_back(piece);
    }
    Coalesce(rects_);
}

void Region::Union(const Region& other) {
    for (const RECT& rect : other.rects_) {
        Union(rect);
    }
}

void Region::Subtract(const RECT& rect) {
    // A rectangle that meets none of the region's leaves it as it is, without a new list.
    auto meets = [&rect](const RECT& existing) { return Overlaps(existing, rect); };
    if (IsEmptyRect(rect) || std::none_of(rects_.begin(), rects_.end(), meets)) {
        return;
    }
    RectList rest;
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
    // Each rectangle is replaced by its overlap, so the list shrinks in place.
    std::size_t kept = 0;
    for (const RECT& existing : rects_) {
        const RECT overlap = IntersectRects(existing, rect);
        if (!IsEmptyRect(overlap)) {
            // kept never runs ahead of the rectangle being read, so a write cannot destroy one
            // still to come.
            rects_[kept++] = overlap;
        }
    }
    rects_.resize_down(kept);
}

void Region::Intersect(const Region& other) {
    if (other.rects_.size() == 1) {
        Intersect(other.rects_[0]);
        // Clipping can make neighbours fit: {0, 0, 10, 5} and {0, 5, 20, 10} cut to {0, 0, 10, 10}
        // share a whole edge and become one.
        Coalesce(rects_);
        return;
    }
    // Both sets are disjoint, so their pairwise overlaps are disjoint too.
    RectList kept;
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
    if (dx == 0 && dy == 0) {
        return;
    }
    // Clamping may squeeze rectangles far away to nothing; those are dropped in place.
    std::size_t kept = 0;
    for (const RECT& rect : rects_) {
        const RECT moved = ShiftRect(rect, dx, dy);
        if (!IsEmptyRect(moved)) {
            rects_[kept++] = moved;
        }
    }
    rects_.resize_down(kept);
}

RECT Region::Bounds() const {
    // Without this the read of the first rectangle below would have nothing to read.
    if (rects_.empty()) {
        return RECT{0, 0, 0, 0};
    }
    RECT bounds = rects_[0];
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
        // With edges 0 and 10, x = 9 is inside and x = 10 is not, so a pixel on a shared edge
        // belongs to one rectangle only.
        return x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    });
}

} // namespace platform::gdi
