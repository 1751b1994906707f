// Three-dimensional edges (DrawEdge) and the dotted focus rectangle (DrawFocusRect).
#include "platform/gdi/BrushFill.h"
#include "platform/gdi/DcTable.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SystemColours.h"
#include "platform/kernel/LastError.h"

using platform::gdi::CheckedDc;
using platform::gdi::DeviceContext;
using platform::gdi::SystemColour;

namespace {

// System colour indexes of the edge colours.
constexpr int kWindow = 5;
constexpr int kWindowFrame = 6;
constexpr int kFace = 15;
constexpr int kShadow = 16;
constexpr int kHighlight = 20;
constexpr int kDarkShadow = 21;
constexpr int kLight = 22;

// The colours of one ring of an edge: top and left, then bottom and right.
struct RingColours {
    int topLeft;
    int bottomRight;
};

// The colours of the outer or inner ring in each drawing style.
struct RingStyle {
    UINT raisedBit;
    RingColours mono;
    RingColours flat;
    RingColours raised;
    RingColours sunken;
    RingColours softRaised;
    RingColours softSunken;
};

constexpr RingStyle kOuterRing{BDR_RAISEDOUTER,          {kWindowFrame, kWindowFrame},
                               {kShadow, kShadow},       {kLight, kDarkShadow},
                               {kShadow, kHighlight},    {kHighlight, kDarkShadow},
                               {kDarkShadow, kHighlight}};
constexpr RingStyle kInnerRing{BDR_RAISEDINNER,       {kWindow, kWindow},    {kFace, kFace},
                               {kHighlight, kShadow}, {kDarkShadow, kLight}, {kLight, kShadow},
                               {kShadow, kLight}};

RingColours ColoursOf(const RingStyle& ring, UINT edge, UINT flags) {
    if ((flags & BF_MONO) != 0) {
        return ring.mono;
    }
    if ((flags & BF_FLAT) != 0) {
        return ring.flat;
    }
    const bool raised = (edge & ring.raisedBit) != 0;
    if ((flags & BF_SOFT) != 0) {
        return raised ? ring.softRaised : ring.softSunken;
    }
    return raised ? ring.raised : ring.sunken;
}

// Draws one ring on the sides flags name, bottom and right over top and left at the corners,
// and moves those sides of rect one pixel in.
void DrawRing(DeviceContext& dc, RECT& rect, RingColours colours, UINT flags) {
    const COLORREF topLeft = SystemColour(colours.topLeft);
    const COLORREF bottomRight = SystemColour(colours.bottomRight);
    if ((flags & BF_TOP) != 0) {
        dc.FillOpaque(RECT{rect.left, rect.top, rect.right, rect.top + 1}, topLeft);
    }
    if ((flags & BF_LEFT) != 0) {
        dc.FillOpaque(RECT{rect.left, rect.top, rect.left + 1, rect.bottom}, topLeft);
    }
    if ((flags & BF_BOTTOM) != 0) {
        dc.FillOpaque(RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottomRight);
    }
    if ((flags & BF_RIGHT) != 0) {
        dc.FillOpaque(RECT{rect.right - 1, rect.top, rect.right, rect.bottom}, bottomRight);
    }
    rect.left += (flags & BF_LEFT) != 0 ? 1 : 0;
    rect.top += (flags & BF_TOP) != 0 ? 1 : 0;
    rect.right -= (flags & BF_RIGHT) != 0 ? 1 : 0;
    rect.bottom -= (flags & BF_BOTTOM) != 0 ? 1 : 0;
}

// A two-by-two checkerboard: inverting through it flips every other pixel.
const platform::gdi::Brush& FocusBrush() {
    static const auto brush = [] {
        platform::gdi::Surface checker(2, 2);
        checker.SetPixel(0, 0, 0xFFFFFF);
        checker.SetPixel(1, 1, 0xFFFFFF);
        return platform::gdi::Brush::MakePattern(checker, false);
    }();
    return *brush;
}

} // namespace

BOOL DrawEdge(HDC dc, LPRECT rect, UINT edge, UINT flags) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr || rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT inside = *rect;
    if ((edge & BDR_OUTER) != 0) {
        DrawRing(*context, inside, ColoursOf(kOuterRing, edge, flags), flags);
    }
    if ((edge & BDR_INNER) != 0) {
        DrawRing(*context, inside, ColoursOf(kInnerRing, edge, flags), flags);
    }
    if ((flags & BF_MIDDLE) != 0) {
        const bool plain = (flags & (BF_MONO | BF_FLAT)) != 0;
        context->FillOpaque(inside, SystemColour(plain ? kWindow : kFace));
    }
    if ((flags & BF_ADJUST) != 0) {
        *rect = inside;
    }
    return TRUE;
}

BOOL DrawFocusRect(HDC dc, const RECT* rect) {
    DeviceContext* context = CheckedDc(dc);
    if (context == nullptr || rect == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RECT r = context->ToTarget(*rect);
    if (platform::gdi::IsEmptyRect(r)) {
        return TRUE;
    }
    // Each border pixel is inverted once, so drawing the rectangle twice removes it.
    const RECT sides[] = {
        {r.left, r.top, r.right, r.top + 1},
        {r.left, r.bottom - 1, r.right, r.bottom},
        {r.left, r.top + 1, r.left + 1, r.bottom - 1},
        {r.right - 1, r.top + 1, r.right, r.bottom - 1},
    };
    const int count = r.bottom - r.top == 1 ? 1 : (r.right - r.left == 1 ? 3 : 4);
    for (int i = 0; i < count; ++i) {
        platform::gdi::FillWithBrush(*context, sides[i], FocusBrush(), 0x5A);
    }
    return TRUE;
}
