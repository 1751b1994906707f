// Sections: geometry of a bar; drawing; the pen; the scroll bar functions.

#include "platform/window/ScrollBars.h"

#include "platform/gdi/Gdi.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>

namespace platform::window {

namespace {

// Also the shortest track that gets a thumb at all, which keeps the clamp in Measure valid.
constexpr int kMinimumThumb = 6;
// Holding the pen on an arrow or the track repeats its step, after a pause.
constexpr UINT kRepeatDelay = 400;
constexpr UINT kRepeatInterval = 100;

enum class Part { None, LineUp, PageUp, Thumb, PageDown, LineDown };

// A bar laid out along its own axis: offsets from the bar's start.
struct BarGeometry {
    RECT bar{};
    bool vertical = false;
    int length = 0;
    int arrow = 0;
    int track = 0;       // the track's length between the arrows
    int thumbStart = 0;  // from the track's start
    int thumbLength = 0; // 0: no thumb (nothing to scroll)
};

bool IsEmpty(const RECT& rect) {
    return rect.right <= rect.left || rect.bottom <= rect.top;
}

// Drawing, hit testing and dragging all measure through here, so they agree on where the parts
// lie. A bar whose style is off has an empty rectangle and zero lengths.
BarGeometry Measure(const Window& window, int which) {
    FrameLayout layout = LayoutFrame(window);
    BarGeometry geometry;
    geometry.vertical = which == SB_VERT;
    geometry.bar = geometry.vertical ? layout.vertical : layout.horizontal;
    int thickness = geometry.vertical ? geometry.bar.right - geometry.bar.left
                                      : geometry.bar.bottom - geometry.bar.top;
    geometry.length = geometry.vertical ? geometry.bar.bottom - geometry.bar.top
                                        : geometry.bar.right - geometry.bar.left;
    // A short bar shrinks its arrows: 13 thick and 20 long gives two arrows of 10 and no track.
    geometry.arrow = std::min(thickness, geometry.length / 2);
    geometry.track = std::max(0, geometry.length - 2 * geometry.arrow);
    const ScrollBarState& state = window.scrollBars[which];
    // Leaving thumbLength at 0 marks the bar as disabled for DrawBar and HitPart.
    if (!state.IsNeeded() || geometry.track < kMinimumThumb) {
        return geometry;
    }
    long long range = static_cast<long long>(state.max) - state.min + 1;
    // A track of 80 with range 0 to 99 and page 25 gives a thumb of 80 * 25 / 100 = 20. Without a
    // page the thumb is as long as the bar is thick.
    int thumb = state.page == 0 ? thickness : static_cast<int>(geometry.track * state.page / range);
    geometry.thumbLength = std::clamp(thumb, kMinimumThumb, geometry.track);
    int span = state.MaxPos() - state.min;
    int room = geometry.track - geometry.thumbLength;
    // The thumb's free room maps onto the positions up to MaxPos: room 60, span 75 and pos 30 put
    // it at 24. The product is taken in 64 bits because a wide range would overflow an int.
    geometry.thumbStart =
        span <= 0 ? 0
                  : static_cast<int>(static_cast<long long>(room) * (state.pos - state.min) / span);
    return geometry;
}

// A rectangle across the bar from `from` to `to` along it.
RECT Across(const BarGeometry& geometry, int from, int to) {
    const RECT& bar = geometry.bar;
    return geometry.vertical ? RECT{bar.left, bar.top + from, bar.right, bar.top + to}
                             : RECT{bar.left + from, bar.top, bar.left + to, bar.bottom};
}

int Along(const BarGeometry& geometry, POINT framePoint) {
    return geometry.vertical ? framePoint.y - geometry.bar.top : framePoint.x - geometry.bar.left;
}

Part HitPart(const BarGeometry& geometry, POINT framePoint) {
    const RECT& bar = geometry.bar;
    if (framePoint.x < bar.left || framePoint.x >= bar.right || framePoint.y < bar.top ||
        framePoint.y >= bar.bottom) {
        return Part::None;
    }
    // The arrows are tested before the thumb, so they answer even when there is nothing to scroll.
    // With arrows of 10, length 100 and a thumb of 20 at 24, offsets 34 to 53 are the thumb, 54 to
    // 89 PageDown and 90 onwards LineDown.
    int along = Along(geometry, framePoint);
    if (along < geometry.arrow) {
        return Part::LineUp;
    }
    if (along >= geometry.length - geometry.arrow) {
        return Part::LineDown;
    }
    if (geometry.thumbLength == 0) {
        return Part::None;
    }
    int inTrack = along - geometry.arrow;
    if (inTrack < geometry.thumbStart) {
        return Part::PageUp;
    }
    return inTrack < geometry.thumbStart + geometry.thumbLength ? Part::Thumb : Part::PageDown;
}

// ---- drawing -------------------------------------------------------------------------

void DrawButton(HDC dc, RECT rect) {
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT);
}

// A small solid triangle pointing away from the bar's middle.
void DrawArrow(HDC dc, const RECT& button, bool vertical, bool towardsEnd, bool enabled) {
    HBRUSH brush = GetSysColorBrush(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    int centreX = (button.left + button.right) / 2;
    int centreY = (button.top + button.bottom) / 2;
    for (int step = 0; step < 4; ++step) {
        int offset = (towardsEnd ? 3 - step : step) - 2;
        RECT line =
            vertical
                ? RECT{centreX - step, centreY + offset, centreX + step + 1, centreY + offset + 1}
                : RECT{centreX + offset, centreY - step, centreX + offset + 1, centreY + step + 1};
        FillRect(dc, &line, brush);
    }
}

void DrawBar(HDC dc, const BarGeometry& geometry) {
    if (IsEmpty(geometry.bar)) {
        return;
    }
    bool enabled = geometry.thumbLength > 0;
    RECT track = Across(geometry, geometry.arrow, geometry.length - geometry.arrow);
    FillRect(dc, &track, GetSysColorBrush(COLOR_SCROLLBAR));
    RECT first = Across(geometry, 0, geometry.arrow);
    RECT last = Across(geometry, geometry.length - geometry.arrow, geometry.length);
    DrawButton(dc, first);
    DrawButton(dc, last);
    DrawArrow(dc, first, geometry.vertical, false, enabled);
    DrawArrow(dc, last, geometry.vertical, true, enabled);
    if (enabled) {
        int start = geometry.arrow + geometry.thumbStart;
        DrawButton(dc, Across(geometry, start, start + geometry.thumbLength));
    }
}

// ---- the pen -------------------------------------------------------------------------

struct Tracking {
    HWND window = nullptr;
    int bar = SB_VERT;
    Part part = Part::None;
    int grab = 0;          // where on the thumb the pen holds it
    POINT pen{0, 0};       // the pen's last point, in screen coordinates
    UINT_PTR repeater = 0; // the timer that repeats an arrow's or the track's step
};

Tracking& Tracked() {
    static Tracking tracking;
    return tracking;
}

UINT ScrollMessage(int bar) {
    return bar == SB_VERT ? WM_VSCROLL : WM_HSCROLL;
}

// Posted, not sent, so the window handles the step when it next reads its queue. MAKEWPARAM keeps
// 16 bits of the position; during a drag the full value is in trackPos, which GetScrollInfo
// returns.
void Notify(HWND window, int bar, int code, int pos = 0) {
    Post(window, ScrollMessage(bar), MAKEWPARAM(code, pos), 0);
}

int CodeOf(Part part) {
    switch (part) {
    case Part::LineUp:
        return SB_LINEUP;
    case Part::LineDown:
        return SB_LINEDOWN;
    case Part::PageUp:
        return SB_PAGEUP;
    default:
        return SB_PAGEDOWN;
    }
}

// The position the thumb would give with the pen at a point on the bar.
int ThumbPosition(const Window& window, int bar, POINT framePoint, int grab) {
    // The inverse of Measure's thumb position, rounded by adding room / 2. With an arrow of 10,
    // grab 5, room 60 and span 75, a pen at 39 gives start 24 and (24 * 75 + 30) / 60 = 30. A bar
    // that has since vanished leaves no room and yields min.
    BarGeometry geometry = Measure(window, bar);
    const ScrollBarState& state = window.scrollBars[bar];
    int room = geometry.track - geometry.thumbLength;
    int start = std::clamp(Along(geometry, framePoint) - geometry.arrow - grab, 0, room);
    int span = state.MaxPos() - state.min;
    return room <= 0
               ? state.min
               : state.min +
                     static_cast<int>((static_cast<long long>(start) * span + room / 2) / room);
}

POINT ToFrame(const Window& window, POINT screen) {
    POINT origin = window.FrameOrigin();
    return POINT{screen.x - origin.x, screen.y - origin.y};
}

void StopRepeating(Tracking& tracking) {
    if (tracking.repeater != 0) {
        KillTimer(nullptr, tracking.repeater);
        tracking.repeater = 0;
    }
}

// The step repeats only while the pen stays on the part that it started on; paging stops
// once the thumb has reached the pen.
void CALLBACK RepeatStep(HWND, UINT, UINT_PTR timer, DWORD) {
    Tracking& tracking = Tracked();
    Window* window = Manager().Find(tracking.window);
    // A tick from a timer that the tracking no longer owns, or for a window that is gone, ends
    // that timer.
    if (window == nullptr || tracking.repeater != timer) {
        KillTimer(nullptr, timer);
        return;
    }
    if (HitPart(Measure(*window, tracking.bar), ToFrame(*window, tracking.pen)) == tracking.part) {
        Notify(tracking.window, tracking.bar, CodeOf(tracking.part));
    }
    // The same id is armed again with the shorter interval, even when the pen has left the part,
    // so the repeat resumes if it returns.
    SetTimer(nullptr, timer, kRepeatInterval, RepeatStep);
}

// ---- state ---------------------------------------------------------------------------

Window* BarOwner(HWND handle, int bar) {
    // Both accepted values index window.scrollBars; SB_CTL and SB_BOTH must not get through.
    if (bar != SB_HORZ && bar != SB_VERT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return Lookup(handle);
}

DWORD StyleOf(int bar) {
    return bar == SB_VERT ? WS_VSCROLL : WS_HSCROLL;
}

void ShowBar(Window& window, int bar, bool show) {
    DWORD style = show ? (window.style | StyleOf(bar)) : (window.style & ~StyleOf(bar));
    if (style != window.style) {
        window.style = style;
        UpdateFrame(window);
    }
}

int Apply(Window& window, int bar, const SCROLLINFO& info, bool redraw) {
    ScrollBarState& state = window.scrollBars[bar];
    if ((info.fMask & SIF_RANGE) != 0) {
        state.min = info.nMin;
        state.max = std::max(info.nMin, info.nMax);
    }
    if ((info.fMask & SIF_PAGE) != 0) {
        state.page = info.nPage;
    }
    if ((info.fMask & SIF_POS) != 0) {
        state.pos = info.nPos;
    }
    // Runs whatever the mask says, so a smaller range or larger page also pulls the position back.
    // With range 0 to 99 and page 25, position 90 becomes 75. MaxPos never falls below min, as
    // clamp requires.
    state.pos = std::clamp(state.pos, state.min, state.MaxPos());
    if ((info.fMask & (SIF_RANGE | SIF_PAGE)) != 0) {
        // A bar with nothing to scroll is hidden unless SIF_DISABLENOSCROLL keeps it, drawn
        // without a thumb. Changing the style can send WM_SIZE, whose handler may call back into
        // here, so range, page and position are settled by this point.
        ShowBar(window, bar, state.IsNeeded() || (info.fMask & SIF_DISABLENOSCROLL) != 0);
    }
    // Leaves an earlier mark standing when redraw is false; whether the bars need drawing is
    // decided later by BarsMoved.
    window.barsChanged = window.barsChanged || (redraw && window.HasFrame());
    return state.pos;
}

} // namespace

void DrawScrollBars(HDC dc, Window& window, const FrameLayout& layout) {
    for (int bar : {SB_VERT, SB_HORZ}) {
        const BarGeometry geometry = Measure(window, bar);
        DrawBar(dc, geometry);
        ScrollBarState& state = window.scrollBars[bar];
        // Recorded for hidden bars too, as empty geometry, so BarsMoved notices when one appears.
        state.drawnBar = geometry.bar;
        state.drawnThumbStart = geometry.thumbStart;
        state.drawnThumbLength = geometry.thumbLength;
    }
    // With both bars shown, the square where they meet belongs to neither and needs its own fill.
    if (!IsEmpty(layout.vertical) && !IsEmpty(layout.horizontal)) {
        RECT corner{layout.vertical.left, layout.horizontal.top, layout.vertical.right,
                    layout.horizontal.bottom};
        FillRect(dc, &corner, GetSysColorBrush(COLOR_BTNFACE));
    }
}

bool BarsMoved(const Window& window) {
    for (int bar : {SB_VERT, SB_HORZ}) {
        const BarGeometry geometry = Measure(window, bar);
        const ScrollBarState& state = window.scrollBars[bar];
        const RECT& drawn = state.drawnBar;
        // The initial thumb values of -1 match no measured geometry, so a bar that was never drawn
        // counts as moved.
        if (geometry.bar.left != drawn.left || geometry.bar.top != drawn.top ||
            geometry.bar.right != drawn.right || geometry.bar.bottom != drawn.bottom ||
            geometry.thumbStart != state.drawnThumbStart ||
            geometry.thumbLength != state.drawnThumbLength) {
            return true;
        }
    }
    return false;
}

bool PenDownOnFrame(Window& window, POINT framePoint) {
    for (int bar : {SB_VERT, SB_HORZ}) {
        BarGeometry geometry = Measure(window, bar);
        Part part = HitPart(geometry, framePoint);
        if (part == Part::None) {
            continue;
        }
        // Matters only when the thumb was hit: the pen keeps holding the same spot during the drag
        // instead of the thumb jumping to it.
        int grab = Along(geometry, framePoint) - geometry.arrow - geometry.thumbStart;
        // The old timer must end before the record with its id is overwritten.
        StopRepeating(Tracked());
        POINT origin = window.FrameOrigin();
        Tracked() = Tracking{window.handle,
                             bar,
                             part,
                             grab,
                             POINT{framePoint.x + origin.x, framePoint.y + origin.y},
                             0};
        // Arrows and track step immediately and then repeat; the thumb waits for the pen to move.
        if (part != Part::Thumb) {
            Notify(window.handle, bar, CodeOf(part));
            Tracked().repeater = SetTimer(nullptr, 0, kRepeatDelay, RepeatStep);
        }
        return true;
    }
    return false;
}

bool FollowingPen() {
    return Tracked().window != nullptr;
}

void PenMovedOnBar(POINT screen) {
    Tracking& tracking = Tracked();
    // Kept up to date for every part, since RepeatStep tests this point against the part held.
    tracking.pen = screen;
    Window* window = Manager().Find(tracking.window);
    if (window == nullptr || tracking.part != Part::Thumb) {
        return;
    }
    int pos = ThumbPosition(*window, tracking.bar, ToFrame(*window, screen), tracking.grab);
    // Only trackPos follows the pen; pos, and with it the drawn thumb, changes when the window
    // sets it in reply.
    window->scrollBars[tracking.bar].trackPos = pos;
    Notify(tracking.window, tracking.bar, SB_THUMBTRACK, pos);
}

void PenUpOnBar(POINT screen) {
    // Tracking is cleared before the window is looked up, so it ends even if the window is gone.
    // For a thumb, SB_THUMBPOSITION is posted ahead of the SB_ENDSCROLL that closes the gesture.
    StopRepeating(Tracked());
    Tracking tracking = Tracked();
    Tracked() = Tracking{};
    Window* window = Manager().Find(tracking.window);
    if (window == nullptr) {
        return;
    }
    if (tracking.part == Part::Thumb) {
        int pos = ThumbPosition(*window, tracking.bar, ToFrame(*window, screen), tracking.grab);
        Notify(tracking.window, tracking.bar, SB_THUMBPOSITION, pos);
    }
    Notify(tracking.window, tracking.bar, SB_ENDSCROLL);
}

void ForgetScrollTracking(const Window& window) {
    if (Tracked().window == window.handle) {
        StopRepeating(Tracked());
        Tracked() = Tracking{};
    }
}

} // namespace platform::window

using namespace platform::window;

int SetScrollInfo(HWND handle, int bar, LPCSCROLLINFO info, BOOL redraw) {
    Window* window = BarOwner(handle, bar);
    if (window == nullptr || info == nullptr) {
        return 0;
    }
    // Gives the position after clamping, which may differ from the one asked for.
    return Apply(*window, bar, *info, redraw != FALSE);
}

BOOL GetScrollInfo(HWND handle, int bar, LPSCROLLINFO info) {
    Window* window = BarOwner(handle, bar);
    if (window == nullptr || info == nullptr) {
        return FALSE;
    }
    // Fields outside the mask keep what the caller put there.
    const ScrollBarState& state = window->scrollBars[bar];
    if ((info->fMask & SIF_RANGE) != 0) {
        info->nMin = state.min;
        info->nMax = state.max;
    }
    if ((info->fMask & SIF_PAGE) != 0) {
        info->nPage = state.page;
    }
    if ((info->fMask & SIF_POS) != 0) {
        info->nPos = state.pos;
    }
    if ((info->fMask & SIF_TRACKPOS) != 0) {
        info->nTrackPos = state.trackPos;
    }
    return TRUE;
}

int SetScrollPos(HWND handle, int bar, int pos, BOOL redraw) {
    Window* window = BarOwner(handle, bar);
    if (window == nullptr) {
        return 0;
    }
    int previous = window->scrollBars[bar].pos;
    // With SIF_POS alone the range, the page and the bar's visibility stay untouched.
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    Apply(*window, bar, info, redraw != FALSE);
    return previous;
}

int GetScrollPos(HWND handle, int bar) {
    Window* window = BarOwner(handle, bar);
    return window == nullptr ? 0 : window->scrollBars[bar].pos;
}

BOOL GetScrollRange(HWND handle, int bar, LPINT min, LPINT max) {
    Window* window = BarOwner(handle, bar);
    if (window == nullptr || min == nullptr || max == nullptr) {
        return FALSE;
    }
    *min = window->scrollBars[bar].min;
    *max = window->scrollBars[bar].max;
    return TRUE;
}

BOOL ShowScrollBar(HWND handle, int bar, BOOL show) {
    Window* window = Lookup(handle);
    // SB_CTL lies between SB_VERT and SB_BOTH in value, so the range test needs it excluded by
    // name.
    if (window == nullptr || bar < SB_HORZ || bar > SB_BOTH || bar == SB_CTL) {
        return FALSE;
    }
    for (int which : {SB_HORZ, SB_VERT}) {
        if (bar == SB_BOTH || bar == which) {
            ShowBar(*window, which, show != FALSE);
        }
    }
    return TRUE;
}
