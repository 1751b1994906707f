/*
 * Follows the pen from press to release and turns it into a resize, a reorder or a click.
 * OnPenDown picks the gesture from HitTest and records the item, start position and start width;
 * OnPenMove and OnPenUp act on those through pen_. The parent can refuse a resize or a drag when
 * it begins, and a reorder again when the item is dropped.
 */
#include "platform/commctrl/HeaderControl.h"

#include "platform/window/Window.h"

#include <algorithm>
#include <cstdlib>

namespace platform::commctrl {

namespace {

// How far the pen moves on an item before the move counts as a drag.
constexpr int kDragThreshold = 4;

} // namespace

void HeaderControl::OnPenDown(POINT point) {
    HDHITTESTINFO hit{point, 0, -1};
    HitTest(&hit);
    if (hit.iItem < 0) {
        return;
    }
    // Capture keeps moves and the release coming to this window even when the pen leaves it.
    SetCapture(window_);
    penItem_ = hit.iItem;
    penStartX_ = point.x;
    startWidth_ = columns_[static_cast<std::size_t>(hit.iItem)].width;
    if ((hit.flags & HHT_ONDIVIDER) != 0) {
        HDITEMW record{};
        record.mask = HDI_WIDTH;
        record.cxy = startWidth_;
        pen_ = NotifyHeader(HDN_BEGINTRACKW, hit.iItem, &record) == 0 ? Pen::OnDivider : Pen::Idle;
        return;
    }
    pen_ = Pen::Pressed;
    InvalidateRect(window_, nullptr, FALSE);
}

void HeaderControl::OnPenMove(POINT point) {
    // The gesture may have lost the capture, or its item may have been deleted since the press.
    if (GetCapture() != window_ || !IsValid(penItem_)) {
        return;
    }
    if (pen_ == Pen::OnDivider) {
        HDITEMW record{};
        record.mask = HDI_WIDTH;
        // Measured from the start of the gesture, so refused steps do not add up: a start width of
        // 100 pressed at 98 and moved to 120 gives 122.
        record.cxy = std::max(0, startWidth_ + point.x - penStartX_);
        if (record.cxy != columns_[static_cast<std::size_t>(penItem_)].width) {
            ChangeItem(penItem_, record);
        }
        return;
    }
    // The distance must exceed the threshold: from 100, a move to 104 is still a press and 105 is
    // a drag.
    bool dragging = (GetWindowLongW(window_, GWL_STYLE) & HDS_DRAGDROP) != 0 &&
                    std::abs(point.x - penStartX_) > kDragThreshold;
    if (pen_ == Pen::Pressed && dragging) {
        HDITEMW record{};
        record.mask = HDI_ORDER;
        record.iOrder = OrderOf(penItem_);
        // A refused drag leaves the pen with nothing to do until it is lifted.
        pen_ = NotifyHeader(HDN_BEGINDRAG, penItem_, &record) == 0 ? Pen::Dragging : Pen::Idle;
        InvalidateRect(window_, nullptr, FALSE);
    }
}

void HeaderControl::OnPenUp(POINT point) {
    // The state is copied first, because pen_ is reset here and ReleaseCapture sends
    // WM_CAPTURECHANGED, which resets it too.
    Pen pen = pen_;
    int item = penItem_;
    pen_ = Pen::Idle;
    if (GetCapture() == window_) {
        ReleaseCapture();
    }
    if (!IsValid(item)) {
        return;
    }
    HDITEMW record{};
    switch (pen) {
    case Pen::OnDivider:
        record.mask = HDI_WIDTH;
        // The width was already applied during the moves, so this only reports the final one.
        record.cxy = columns_[static_cast<std::size_t>(item)].width;
        NotifyHeader(HDN_ENDTRACKW, item, &record);
        break;
    case Pen::Pressed:
        InvalidateRect(window_, nullptr, FALSE);
        if ((GetWindowLongW(window_, GWL_STYLE) & HDS_BUTTONS) != 0) {
            NotifyHeader(HDN_ITEMCLICKW, item, nullptr);
        }
        break;
    case Pen::Dragging:
        record.mask = HDI_ORDER;
        record.iOrder = DropOrder(point.x);
        // The parent may change the items while it answers, so both the index and the drop
        // position are worked out again.
        if (NotifyHeader(HDN_ENDDRAG, item, &record) == 0 && IsValid(item)) {
            MoveToOrder(item, DropOrder(point.x));
            InvalidateRect(window_, nullptr, FALSE);
        }
        break;
    case Pen::Idle:
        break;
    }
}

// The position an item dropped at x takes: the one under x, the ends beyond them.
int HeaderControl::DropOrder(int x) const {
    // With three items 50 wide, x = 60 passes the first edge at 50 and stops at 100, giving
    // position 1. A negative x gives 0, and x = 200 gives the last position, 2.
    int right = 0;
    for (std::size_t position = 0; position < order_.size(); ++position) {
        right += columns_[static_cast<std::size_t>(order_[position])].width;
        if (x < right) {
            return static_cast<int>(position);
        }
    }
    return std::max(0, Count() - 1);
}

} // namespace platform::commctrl
