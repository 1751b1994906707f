/*
 * Keeps the scroll position and the scroll bar in step with the visible rows and invalidates what
 * changed. The ways of scrolling here go through ScrollTo, which clamps the position and is the
 * one place that writes topRow_. RowsChangedFrom, IndentChanged and InvalidateItem turn row
 * numbers into rectangles to repaint.
 */
#include "platform/commctrl/TreeControl.h"

#include "platform/window/Window.h"

#include <algorithm>
#include <cstdlib>

namespace platform::commctrl {

void TreeControl::UpdateScrollBar() {
    if ((Style() & TVS_NOSCROLL) != 0) {
        return;
    }
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = std::max(0, items_.VisibleRows() - 1);
    info.nPage = static_cast<UINT>(PageRows());
    info.nPos = topRow_;
    SetScrollInfo(window_, SB_VERT, &info, TRUE);
}

void TreeControl::ScrollTo(int topRow) {
    // With 30 visible rows and 10 to a page the last top row is 20; a tree shorter than a page
    // gives 0.
    int lastTop = std::max(0, items_.VisibleRows() - PageRows());
    topRow = std::clamp(topRow, 0, lastTop);
    if (topRow == topRow_) {
        return;
    }
    int rows = topRow_ - topRow;
    topRow_ = topRow;
    // Rows that stay in view are moved and the uncovered strip is invalidated: from top row 5 to
    // 8, rows is -3 and the content moves up. A jump of a page or more leaves nothing to move.
    if (std::abs(rows) < PageRows()) {
        ScrollWindowEx(window_, 0, rows * ItemHeight(), nullptr, nullptr, nullptr, nullptr,
                       SW_INVALIDATE);
    } else {
        InvalidateRect(window_, nullptr, FALSE);
    }
    UpdateScrollBar();
}

void TreeControl::ScrollToShow(int row) {
    if (row < topRow_) {
        ScrollTo(row);
    } else if (row >= topRow_ + PageRows()) {
        ScrollTo(row - PageRows() + 1);
    }
}

void TreeControl::OnVScroll(int code) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_TRACKPOS | SIF_POS;
    GetScrollInfo(window_, SB_VERT, &info);
    switch (code) {
    case SB_LINEUP:
        ScrollTo(topRow_ - 1);
        break;
    case SB_LINEDOWN:
        ScrollTo(topRow_ + 1);
        break;
    case SB_PAGEUP:
        ScrollTo(topRow_ - PageRows());
        break;
    case SB_PAGEDOWN:
        ScrollTo(topRow_ + PageRows());
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollTo(info.nTrackPos);
        break;
    case SB_TOP:
        ScrollTo(0);
        break;
    case SB_BOTTOM:
        // Beyond the last top row; ScrollTo clamps it.
        ScrollTo(items_.VisibleRows());
        break;
    default:
        break;
    }
}

void TreeControl::RowsChangedFrom(std::optional<int> row) {
    // Rows that went away may leave the window scrolled past the end.
    ScrollTo(topRow_);
    // ScrollTo returns early when the top row stays, so the new range is set here.
    UpdateScrollBar();
    if (!row || *row >= topRow_ + PageRows() + 1) {
        return;
    }
    RECT below = RowRect(std::max(*row, topRow_));
    RECT client{};
    GetClientRect(window_, &client);
    below.bottom = client.bottom;
    InvalidateRect(window_, &below, FALSE);
}

void TreeControl::IndentChanged(std::optional<int> first, std::optional<int> end, int left) {
    if (!first || !end || left <= 0) {
        return;
    }
    int top = std::max(*first, topRow_);
    // The end row is exclusive, so the top of its rectangle is the lower edge of the strip.
    int bottom = std::min(*end, topRow_ + PageRows() + 1);
    if (top >= bottom) {
        return;
    }
    RECT indent{0, RowRect(top).top, left, RowRect(bottom).top};
    InvalidateRect(window_, &indent, FALSE);
}

void TreeControl::InvalidateItem(const TreeItem& item) {
    std::optional<int> row = items_.RowOf(item);
    if (row && *row >= topRow_ && *row <= topRow_ + PageRows()) {
        RECT rect = RowRect(*row);
        InvalidateRect(window_, &rect, FALSE);
    }
}

} // namespace platform::commctrl
