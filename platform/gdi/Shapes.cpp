// Shapes: Rectangle, Polygon (alternate filling) and Polyline.
#include "platform/gdi/BrushFill.h"
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/LineRaster.h"
#include "platform/kernel/LastError.h"

#include <algorithm>
#include <cmath>
#include <vector>

using platform::gdi::Brush;
using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;
using platform::gdi::Pen;

namespace {

// Gives nullptr when the selected handle does not resolve to a pen; the callers then leave out the
// outline.
const Pen* SelectedPen(const DeviceContext& dc) {
    return platform::gdi::FromHandle<Pen>(dc.SelectedPen());
}

const Brush* SelectedBrush(const DeviceContext& dc) {
    return platform::gdi::FromHandle<Brush>(dc.SelectedBrush());
}

enum class Path { Open, Closed };

// Joins each corner to the next. The modulo takes the last line of a closed path back to corner 0;
// an open path stops one line earlier. The list must not be empty, because size() - 1 is unsigned
// and would wrap round.
void Outline(DeviceContext& dc, const std::vector<POINT>& corners, const Pen& pen, Path path) {
    const std::size_t lines = path == Path::Closed ? corners.size() : corners.size() - 1;
    for (std::size_t i = 0; i < lines; ++i) {
        platform::gdi::DrawLine(dc, corners[i], corners[(i + 1) % corners.size()], pen);
    }
}

// The DC and the points (in target coordinates) of a shape given as a point list; nullptr
// with the last error set when the handle or the list is bad.
DeviceContext* PointListDc(HDC dc, const POINT* points, int count, std::vector<POINT>& corners) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return nullptr;
    }
    // Later steps rely on at least two points: Outline subtracts one from the size, and
    // FillPolygon dereferences the lowest and highest corner.
    if (points == nullptr || count < 2) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        corners.push_back(context->ToTarget(points[i].x, points[i].y));
    }
    return context;
}

// The crossings of the horizontal line through pixel centres of row y with the polygon's
// edges, sorted; a pixel is inside between the first and second, third and fourth...
std::vector<double> Crossings(const std::vector<POINT>& corners, LONG y) {
    std::vector<double> crossings;
    // Corners have whole coordinates, so a line at y + 0.5 never passes through one. Every edge is
    // clearly crossed or not.
    const double centre = y + 0.5;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const POINT a = corners[i];
        const POINT b = corners[(i + 1) % corners.size()];
        // True when the ends lie on opposite sides of the line, so a horizontal edge is never
        // taken and the division by b.y - a.y cannot be by zero. A closed outline is crossed an
        // even number of times. For the edge (0, 0) to (10, 4) and row 1, the centre is 1.5 and
        // the crossing 0 + 1.5 * 10 / 4 = 3.75.
        if ((a.y <= centre) != (b.y <= centre)) {
            crossings.push_back(a.x + (centre - a.y) * (b.x - a.x) / (b.y - a.y));
        }
    }
    std::sort(crossings.begin(), crossings.end());
    return crossings;
}

void FillPolygon(DeviceContext& dc, const std::vector<POINT>& corners, const Brush& brush) {
    const auto [low, high] = std::minmax_element(corners.begin(), corners.end(),
                                                 [](POINT a, POINT b) { return a.y < b.y; });
    // Rows outside the clip's bounds are skipped before any crossings are computed; an empty clip
    // has zero bounds and leaves no rows.
    const RECT clip = dc.Clip().Bounds();
    const LONG top = std::max(low->y, clip.top);
    // The lowest corner's row is excluded, since its centre lies half a pixel below the polygon.
    const LONG bottom = std::min(high->y, clip.bottom);
    for (LONG y = top; y < bottom; ++y) {
        const std::vector<double> crossings = Crossings(corners, y);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // Rounds to the first pixel whose centre is at or right of the crossing: 3.75 gives
            // ceil(3.25) = 4, and 3.5 gives 3. The exclusive right end uses the same rule, so
            // polygons sharing an edge neither overlap nor leave a gap there.
            const auto left = static_cast<LONG>(std::ceil(crossings[i] - 0.5));
            const auto right = static_cast<LONG>(std::ceil(crossings[i + 1] - 0.5));
            platform::gdi::FillWithBrush(dc, RECT{left, y, right, y + 1}, brush);
        }
    }
}

} // namespace

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr) {
        return FALSE;
    }
    // The corners are put in order before conversion, so the insets below can take left and top as
    // the smaller edges.
    RECT rect = context->ToTarget(RECT{std::min(left, right), std::min(top, bottom),
                                       std::max(left, right), std::max(top, bottom)});
    const Pen* pen = SelectedPen(*context);
    const Brush* brush = SelectedBrush(*context);
    if (pen == nullptr || pen->IsNull()) {
        // Without a pen the filled rectangle is one pixel smaller each way.
        if (brush != nullptr) {
            platform::gdi::FillWithBrush(
                *context, RECT{rect.left, rect.top, rect.right - 1, rect.bottom - 1}, *brush);
        }
        return TRUE;
    }
    // The fill stays one pixel inside each edge, leaving the border to the outline. For 0, 0, 10,
    // 6 in target coordinates the brush gets 1, 1, 9, 5 and the outline runs through (0, 0), (9,
    // 0), (9, 5) and (0, 5).
    if (brush != nullptr) {
        platform::gdi::FillWithBrush(
            *context, RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, *brush);
    }
    // In an empty rectangle right - 1 lies left of left, or bottom - 1 above top, and the outline
    // would mark pixels outside it.
    if (rect.right - rect.left >= 1 && rect.bottom - rect.top >= 1) {
        Outline(*context,
                {POINT{rect.left, rect.top}, POINT{rect.right - 1, rect.top},
                 POINT{rect.right - 1, rect.bottom - 1}, POINT{rect.left, rect.bottom - 1}},
                *pen, Path::Closed);
    }
    return TRUE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    std::vector<POINT> corners;
    DeviceContext* context = PointListDc(dc, points, count, corners);
    if (context == nullptr) {
        return FALSE;
    }
    // Filling comes first so that the outline lies on top of it. The outline closes itself, so the
    // caller need not repeat the first point.
    if (const Brush* brush = SelectedBrush(*context)) {
        FillPolygon(*context, corners, *brush);
    }
    if (const Pen* pen = SelectedPen(*context)) {
        Outline(*context, corners, *pen, Path::Closed);
    }
    return TRUE;
}

BOOL Polyline(HDC dc, const POINT* points, int count) {
    std::vector<POINT> corners;
    DeviceContext* context = PointListDc(dc, points, count, corners);
    if (context == nullptr) {
        return FALSE;
    }
    if (const Pen* pen = SelectedPen(*context)) {
        Outline(*context, corners, *pen, Path::Open);
    }
    return TRUE;
}
