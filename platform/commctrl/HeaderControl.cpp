/*
 * Answers the messages sent to a header window and keeps two lists in step: columns_ holds the
 * items by index, order_ holds those indices in display order. Handle casts the parameters and
 * calls the matching method. A change to an existing item's fields goes through ChangeItem, which
 * asks the parent first and tells it afterwards. Positions are not stored: rectangles, dividers
 * and hits are summed from the widths in display order. order_ must stay a permutation of 0 to
 * Count() - 1, because its values index columns_ without a check.
 */
#include "platform/commctrl/HeaderControl.h"

#include "platform/commctrl/ControlData.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::commctrl {

namespace {

// Room above and below the text of the items.
constexpr int kTextPadding = 3;
// How far from a divider the pen still takes it.
constexpr int kDividerZone = 3;

} // namespace

HFONT HeaderControl::Font() const {
    return FontOrSystem(font_);
}

LRESULT HeaderControl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    // wParam is an item index for most of these messages, a display position for HDM_ORDERTOINDEX
    // and an element count for the two order array messages.
    int index = static_cast<int>(wParam);
    switch (message) {
    case HDM_GETITEMCOUNT:
        return Count();
    case HDM_INSERTITEMW:
        return InsertItem(index, reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_DELETEITEM:
        return DeleteItem(index);
    case HDM_GETITEMW:
        return GetItem(index, reinterpret_cast<HDITEMW*>(lParam));
    case HDM_SETITEMW:
        return SetItem(index, reinterpret_cast<const HDITEMW*>(lParam));
    case HDM_GETITEMRECT:
        return GetItemRect(index, reinterpret_cast<RECT*>(lParam));
    case HDM_LAYOUT:
        return Layout(reinterpret_cast<HDLAYOUT*>(lParam));
    case HDM_HITTEST:
        return HitTest(reinterpret_cast<HDHITTESTINFO*>(lParam));
    case HDM_ORDERTOINDEX:
        // A position outside the range comes back unchanged.
        return index >= 0 && index < Count() ? order_[static_cast<std::size_t>(index)] : index;
    case HDM_GETORDERARRAY:
        return GetOrderArray(index, reinterpret_cast<int*>(lParam));
    case HDM_SETORDERARRAY:
        return SetOrderArray(index, reinterpret_cast<const int*>(lParam));
    case WM_SETFONT:
        font_ = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam) != 0) {
            InvalidateRect(window_, nullptr, TRUE);
        }
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font_);
    case WM_PAINT:
        OnPaint(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND:
        // Reports the background as erased, since Paint fills the whole client area and a separate
        // erase would only flicker.
        return 1;
    case WM_SIZE:
        InvalidateRect(window_, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        OnPenDown(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSEMOVE:
        OnPenMove(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        OnPenUp(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture ends the gesture, so later moves neither resize nor drag.
        pen_ = Pen::Idle;
        return 0;
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void HeaderControl::Apply(HeaderColumn& column, const HDITEMW& record) {
    if ((record.mask & HDI_WIDTH) != 0) {
        // Widths never go below 0, which keeps the running sums over order_ from moving backwards.
        column.width = std::max(0, record.cxy);
    }
    if ((record.mask & HDI_TEXT) != 0) {
        // A null pointer with HDI_TEXT set empties the text.
        column.text = record.pszText != nullptr ? std::u16string(record.pszText) : u"";
    }
    if ((record.mask & HDI_FORMAT) != 0) {
        column.format = record.fmt;
    }
    if ((record.mask & HDI_LPARAM) != 0) {
        column.lParam = record.lParam;
    }
    if ((record.mask & HDI_BITMAP) != 0) {
        column.bitmap = record.hbm;
    }
}

int HeaderControl::InsertItem(int index, const HDITEMW* record) {
    if (record == nullptr || index < 0) {
        return -1;
    }
    // An index past the end appends.
    index = std::min(index, Count());
    HeaderColumn column;
    Apply(column, *record);
    columns_.insert(columns_.begin() + index, column);
    // Items at or after the new one move up by one index, so order_ must follow. With order_ {1,
    // 0, 2} and an insertion at index 1 it becomes {2, 0, 3}; the new 1 then goes in at position
    // 1, giving {2, 1, 0, 3}.
    for (int& shown : order_) {
        shown += shown >= index ? 1 : 0;
    }
    int position = (record->mask & HDI_ORDER) != 0 ? record->iOrder : index;
    position = std::clamp(position, 0, static_cast<int>(order_.size()));
    order_.insert(order_.begin() + position, index);
    InvalidateRect(window_, nullptr, FALSE);
    return index;
}

bool HeaderControl::DeleteItem(int index) {
    if (!IsValid(index)) {
        return false;
    }
    columns_.erase(columns_.begin() + index);
    // The deleted index has to leave order_ before the rest are renumbered, or two entries could
    // become equal. Deleting 0 from {2, 0, 1} leaves {2, 1}, then {1, 0}.
    std::erase(order_, index);
    for (int& shown : order_) {
        shown -= shown > index ? 1 : 0;
    }
    InvalidateRect(window_, nullptr, FALSE);
    return true;
}

bool HeaderControl::GetItem(int index, HDITEMW* record) const {
    if (!IsValid(index) || record == nullptr) {
        return false;
    }
    const HeaderColumn& column = columns_[static_cast<std::size_t>(index)];
    if ((record->mask & HDI_WIDTH) != 0) {
        record->cxy = column.width;
    }
    if ((record->mask & HDI_TEXT) != 0) {
        CopyText(column.text, record->pszText, record->cchTextMax);
    }
    if ((record->mask & HDI_FORMAT) != 0) {
        record->fmt = column.format;
    }
    if ((record->mask & HDI_LPARAM) != 0) {
        record->lParam = column.lParam;
    }
    if ((record->mask & HDI_BITMAP) != 0) {
        record->hbm = column.bitmap;
    }
    if ((record->mask & HDI_ORDER) != 0) {
        // The position is looked up in order_, as the column itself does not hold it.
        record->iOrder = OrderOf(index);
    }
    return true;
}

bool HeaderControl::SetItem(int index, const HDITEMW* record) {
    return IsValid(index) && record != nullptr && ChangeItem(index, *record);
}

bool HeaderControl::ChangeItem(int index, const HDITEMW& record) {
    // The parent gets a copy, so fields it overwrites in the notification do not alter what Apply
    // stores.
    HDITEMW asked = record;
    // A nonzero answer refuses the change. The index is checked again because the parent may have
    // deleted items while handling the notification.
    if (NotifyHeader(HDN_ITEMCHANGINGW, index, &asked) != 0 || !IsValid(index)) {
        return false;
    }
    Apply(columns_[static_cast<std::size_t>(index)], record);
    if ((record.mask & HDI_ORDER) != 0) {
        MoveToOrder(index, record.iOrder);
    }
    InvalidateRect(window_, nullptr, FALSE);
    HDITEMW changed = record;
    NotifyHeader(HDN_ITEMCHANGEDW, index, &changed);
    return true;
}

void HeaderControl::MoveToOrder(int index, int order) {
    // Removing first makes order the final position, counted among the other items: moving 0 to
    // position 2 in {0, 1, 2} gives {1, 2} and then {1, 2, 0}. The clamp therefore allows the end
    // of the shortened list.
    std::erase(order_, index);
    order = std::clamp(order, 0, static_cast<int>(order_.size()));
    order_.insert(order_.begin() + order, index);
}

int HeaderControl::OrderOf(int index) const {
    auto found = std::find(order_.begin(), order_.end(), index);
    return static_cast<int>(found - order_.begin());
}

bool HeaderControl::GetItemRect(int index, RECT* rect) const {
    if (!IsValid(index) || rect == nullptr) {
        return false;
    }
    int left = 0;
    // The left edge is the sum of the widths shown before this item, so it depends on order_ and
    // not on the index.
    for (int position = 0; position < OrderOf(index); ++position) {
        left +=
            columns_[static_cast<std::size_t>(order_[static_cast<std::size_t>(position)])].width;
    }
    RECT client{};
    GetClientRect(window_, &client);
    *rect = RECT{left, 0, left + columns_[static_cast<std::size_t>(index)].width, client.bottom};
    return true;
}

int HeaderControl::Height() const {
    // A hidden header asks for no height, so Layout then leaves the parent's area as it was.
    if ((GetWindowLongW(window_, GWL_STYLE) & HDS_HIDDEN) != 0) {
        return 0;
    }
    return FontHeight(window_, Font()) + 2 * kTextPadding;
}

bool HeaderControl::Layout(HDLAYOUT* layout) {
    if (layout == nullptr || layout->prc == nullptr || layout->pwpos == nullptr) {
        return false;
    }
    RECT& area = *layout->prc;
    int height = Height();
    *layout->pwpos = WINDOWPOS{window_,
                               nullptr,
                               area.left,
                               area.top,
                               area.right - area.left,
                               height,
                               SWP_NOZORDER | SWP_NOACTIVATE};
    // The header takes the top strip and the caller keeps the rest: an area starting at 0 with a
    // height of 19 now starts at 19.
    area.top += height;
    return true;
}

bool HeaderControl::GetOrderArray(int count, int* order) const {
    // The count must match exactly, since the copy below writes Count() entries to the caller's
    // array.
    if (order == nullptr || count != Count()) {
        return false;
    }
    std::copy(order_.begin(), order_.end(), order);
    return true;
}

bool HeaderControl::SetOrderArray(int count, const int* order) {
    if (order == nullptr || count != Count()) {
        return false;
    }
    std::vector<int> wanted(order, order + count);
    // Sorting a copy proves that each index occurs exactly once: {2, 0, 2} sorts to {0, 2, 2} and
    // fails at 1. order_ is replaced only after the whole check, so a refused array changes
    // nothing.
    std::vector<int> sorted = wanted;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < count; ++i) {
        if (sorted[static_cast<std::size_t>(i)] != i) {
            return false;
        }
    }
    order_ = std::move(wanted);
    InvalidateRect(window_, nullptr, FALSE);
    return true;
}

int HeaderControl::DividerAt(POINT point) const {
    int found = -1;
    int right = 0;
    for (int index : order_) {
        right += columns_[static_cast<std::size_t>(index)].width;
        // The search goes on after a match, so the last divider in reach wins. With widths 50 and
        // 0 both dividers lie at 50, and the pen from 47 to 53 takes the second, which lets a
        // zero-width item be widened again.
        if (point.x >= right - kDividerZone && point.x <= right + kDividerZone) {
            found = index;
        }
    }
    return found;
}

int HeaderControl::HitTest(HDHITTESTINFO* info) const {
    if (info == nullptr) {
        return -1;
    }
    // Dividers are tried first, so a point close to an edge counts as the divider and not as the
    // item beneath it.
    info->iItem = DividerAt(info->pt);
    info->flags = info->iItem >= 0 ? HHT_ONDIVIDER : 0;
    int left = 0;
    for (int index : order_) {
        int right = left + columns_[static_cast<std::size_t>(index)].width;
        if (info->iItem < 0 && info->pt.x >= left && info->pt.x < right) {
            info->iItem = index;
            info->flags = HHT_ONHEADER;
        }
        left = right;
    }
    // By now left holds the total width, so it marks where the space to the right of the last item
    // begins.
    if (info->iItem < 0) {
        info->flags =
            info->pt.x < 0 ? HHT_TOLEFT : (info->pt.x >= left ? HHT_TORIGHT : HHT_NOWHERE);
    }
    return info->iItem;
}

// Returns the parent's answer. Callers that ask permission take 0 as consent, and a click passes a
// null record.
LRESULT HeaderControl::NotifyHeader(UINT code, int index, HDITEMW* record) {
    NMHEADERW notification{};
    notification.iItem = index;
    notification.iButton = 0;
    notification.pitem = record;
    return NotifyParent(window_, notification.hdr, code);
}

void RegisterHeader() {
    RegisterControlClass(WC_HEADERW, ControlProcedure<HeaderControl>, 0);
}

} // namespace platform::commctrl
