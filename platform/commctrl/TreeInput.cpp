/*
 * Turns keys and pen taps into the tree's own commands. Keys work from the caret: OnKeyDown first
 * tries to collapse or expand it, and otherwise selects the item KeyTarget gives. Taps go through
 * HitTest, whose flags decide between expanding and selecting.
 */
#include "platform/commctrl/TreeControl.h"

#include "platform/display/Keys.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::commctrl {

// The item a navigation key moves the selection to, or null.
TreeItem* TreeControl::KeyTarget(UINT key) {
    if (caret_ == nullptr || !items_.IsShown(*caret_)) {
        return items_.ItemAtRow(topRow_);
    }
    // A page of 10 rows moves by 9, so one row stays in view. From row 15 of 20 rows, page down
    // stops at 19 and page up goes to 6.
    int page = std::max(1, PageRows() - 1);
    int row = *items_.RowOf(*caret_);
    switch (key) {
    case VK_UP:
        return items_.PreviousVisible(*caret_);
    case VK_DOWN:
        return items_.NextVisible(*caret_);
    case VK_HOME:
        return items_.FirstRootItem();
    case VK_END:
        return items_.LastVisible();
    case VK_PRIOR:
        return items_.ItemAtRow(std::max(0, row - page));
    case VK_NEXT:
        return items_.ItemAtRow(std::min(items_.VisibleRows() - 1, row + page));
    case VK_LEFT:
        return caret_->parent == items_.Root() ? nullptr : caret_->parent;
    case VK_RIGHT:
        // OnKeyDown leads here only for an item that is expanded already or has no children;
        // without children the answer is null.
        return TreeItems::FirstChild(*caret_);
    default:
        return nullptr;
    }
}

void TreeControl::OnKeyDown(UINT key) {
    // Left collapses an expanded item before it moves up; right expands before it moves in.
    if (caret_ != nullptr && caret_->HasChildren()) {
        if (key == VK_LEFT && caret_->IsExpanded()) {
            Expand(caret_->handle, TVE_COLLAPSE);
            return;
        }
        if (key == VK_RIGHT && !caret_->IsExpanded()) {
            Expand(caret_->handle, TVE_EXPAND);
            return;
        }
    }
    TreeItem* target = KeyTarget(key);
    if (target != nullptr) {
        Select(target->handle, TVC_BYKEYBOARD);
    }
}

void TreeControl::OnPenDown(POINT point) {
    SetFocus(window_);
    TVHITTESTINFO hit{point, 0, nullptr};
    HitTest(&hit);
    if ((hit.flags & TVHT_ONITEMBUTTON) != 0) {
        Expand(hit.hItem, TVE_TOGGLE);
    } else if ((hit.flags & TVHT_ONITEM) != 0) {
        // TVHT_ONITEM covers the image and the label, so a tap on the indentation or right of the
        // label moves only the focus.
        Select(hit.hItem, TVC_BYMOUSE);
    }
}

void TreeControl::OnDoubleTap(POINT point) {
    TVHITTESTINFO hit{point, 0, nullptr};
    HitTest(&hit);
    if ((hit.flags & TVHT_ONITEM) != 0) {
        Expand(hit.hItem, TVE_TOGGLE);
    }
}

} // namespace platform::commctrl
