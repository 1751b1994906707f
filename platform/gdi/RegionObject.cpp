/*
 * Implements the HRGN calls on top of Region. Each call that takes a handle turns it into its
 * RegionObject with FromHandle, works on the Region held inside, and sets the last error when an
 * argument is bad. Combining happens on a copy that replaces the destination's value only when
 * complete. The kind reported to the caller is derived afterwards from the stored rectangles.
 */
#include "platform/gdi/RegionObject.h"

#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// Accepts the corners in either order: (10, 20, 0, 5) becomes left 0, top 5, right 10, bottom 20.
RECT NormalisedRect(int left, int top, int right, int bottom) {
    return RECT{std::min(left, right), std::min(top, bottom), std::max(left, right),
                std::max(top, bottom)};
}

Region Combine(const Region& first, const Region& second, int mode) {
    Region result = first;
    switch (mode) {
    case RGN_AND:
        result.Intersect(second);
        break;
    case RGN_OR:
        result.Union(second);
        break;
    case RGN_DIFF:
        result.Subtract(second);
        break;
    // Exclusive or is the union less the overlap: with spans 0 to 10 and 5 to 15, the union 0 to
    // 15 loses 5 to 10, which leaves 0 to 5 and 10 to 15.
    case RGN_XOR: {
        // Taken from first, not from result: once second has been added to result, their
        // intersection would be the whole of second.
        Region overlap = first;
        overlap.Intersect(second);
        result.Union(second);
        result.Subtract(overlap);
        break;
    }
    default:
        break;
    }
    return result;
}

} // namespace

int RegionObject::Describe(int, void*) const {
    return 0;
}

int RegionType(const Region& region) {
    if (region.IsEmpty()) {
        return NULLREGION;
    }
    return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

} // namespace platform::gdi

using platform::gdi::FromHandle;
using platform::gdi::RegionObject;

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
    const platform::gdi::Region region(platform::gdi::NormalisedRect(left, top, right, bottom));
    return reinterpret_cast<HRGN>(
        platform::gdi::RegisterObject(std::make_unique<RegionObject>(region)));
}

HRGN CreateRectRgnIndirect(const RECT* rect) {
    if (rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

BOOL SetRectRgn(HRGN region, int left, int top, int right, int bottom) {
    auto* object = FromHandle<RegionObject>(region);
    if (object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    object->Value() =
        platform::gdi::Region(platform::gdi::NormalisedRect(left, top, right, bottom));
    return TRUE;
}

int CombineRgn(HRGN destination, HRGN first, HRGN second, int mode) {
    auto* target = FromHandle<RegionObject>(destination);
    auto* a = FromHandle<RegionObject>(first);
    auto* b = FromHandle<RegionObject>(second);
    // A missing second region is accepted for RGN_COPY only, which never reads it. This test
    // precedes the range check, so an unknown mode with a bad second handle reports the handle.
    if (target == nullptr || a == nullptr || (mode != RGN_COPY && b == nullptr)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    if (mode < RGN_AND || mode > RGN_COPY) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return ERROR;
    }
    // The right-hand side is a finished temporary before the assignment, so the destination may
    // also be one of the sources.
    target->Value() =
        mode == RGN_COPY ? a->Value() : platform::gdi::Combine(a->Value(), b->Value(), mode);
    return platform::gdi::RegionType(target->Value());
}

int GetRgnBox(HRGN region, LPRECT box) {
    auto* object = FromHandle<RegionObject>(region);
    if (object == nullptr || box == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    *box = object->Value().Bounds();
    return platform::gdi::RegionType(object->Value());
}
