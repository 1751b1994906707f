/*
 * Keeps a dialog's vertical scroll bar and its child controls in step. FitFormScrollBar measures
 * the controls and sets the range, and ScrollForm turns a scroll code into a position and shifts
 * the children by the distance the bar really moved. The bar itself holds the only record of the
 * position.
 */
#include "shell/dialogs/FormScrolling.h"

#include <algorithm>

namespace shell {

namespace {

// One line of a form: about one row of controls.
constexpr int LinePixels = 16;

// The lowest bottom edge of the dialog's controls, in its client coordinates at scroll
// position 0.
int ControlsExtent(HWND dialog) {
    int extent = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        RECT rect{};
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        extent = std::max(extent, static_cast<int>(rect.bottom));
    }
    // Scrolled controls have moved up, so the position is added back: a bottom edge at 268 with
    // position 32 gives 300.
    return extent + GetScrollPos(dialog, SB_VERT);
}

int ClientHeight(HWND dialog) {
    RECT client{};
    GetClientRect(dialog, &client);
    return client.bottom;
}

int TargetPosition(HWND dialog, WORD code, int thumbPosition, const SCROLLINFO& info) {
    int page = static_cast<int>(info.nPage);
    switch (code) {
    case SB_LINEUP:
        return info.nPos - LinePixels;
    case SB_LINEDOWN:
        return info.nPos + LinePixels;
    case SB_PAGEUP:
        return info.nPos - page;
    case SB_PAGEDOWN:
        return info.nPos + page;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumbPosition;
    case SB_TOP:
        return info.nMin;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return GetScrollPos(dialog, SB_VERT);
    }
}

} // namespace

void FitFormScrollBar(HWND dialog) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    info.nMin = 0;
    // The range is inclusive, hence the -1. An extent of 300 gives 0 to 299, and with a page of
    // 240 the highest position is 60.
    info.nMax = std::max(0, ControlsExtent(dialog) - 1);
    info.nPage = static_cast<UINT>(ClientHeight(dialog));
    SetScrollInfo(dialog, SB_VERT, &info, TRUE);
}

void ScrollForm(HWND dialog, WORD code, int thumbPosition) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(dialog, SB_VERT, &info)) {
        return;
    }
    int before = info.nPos;
    SCROLLINFO moved{};
    moved.cbSize = sizeof moved;
    moved.fMask = SIF_POS;
    moved.nPos = TargetPosition(dialog, code, thumbPosition, info);
    // SetScrollInfo clamps the target and returns the position reached. With a limit of 60, a line
    // down from 50 asks for 66 and gets 60, so the controls move by -10.
    int after = SetScrollInfo(dialog, SB_VERT, &moved, TRUE);
    if (after != before) {
        ScrollWindowEx(dialog, 0, before - after, nullptr, nullptr, nullptr, nullptr,
                       SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    }
}

} // namespace shell
