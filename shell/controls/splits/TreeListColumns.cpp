/*
 * Keeps the geometry and fonts of the columns and turns clicks into points the tree understands.
 * RebuildExtents copies the header's item rectangles into extents_ and sets offset_, the sideways
 * scroll, which is zero or negative. Width queries and drop checks read that copy, so it has to be
 * rebuilt whenever columns are added, removed, resized or moved.
 */
#include "shell/controls/splits/TreeListCtrl.h"

#include <algorithm>
#include <cstring>

namespace shell {

namespace {

// How far from the right edge a click beyond the tree's width is moved.
constexpr int kClickMargin = 40;

} // namespace

// TVM_GETITEMRECT takes the item's handle in the rectangle's first bytes.
RECT LabelRect(HWND tree, HTREEITEM item) {
    RECT rect{};
    // Copying the bytes avoids accessing the rectangle through a pointer of another type. A 64-bit
    // handle fills both left and top.
    std::memcpy(&rect, &item, sizeof(item));
    // TRUE asks for the label's text and not the whole row. The message fails for an item under a
    // collapsed parent, and the result is then an empty rectangle.
    if (SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&rect)) == 0) {
        return RECT{};
    }
    return rect;
}

int CTreeListCtrl::ColumnWidth(int column) const {
    if (column < 0 || column >= ColumnCount()) {
        // Not 0, because an existing column can have that width.
        return -1;
    }
    const RECT& extent = extents_[static_cast<std::size_t>(column)];
    return static_cast<int>(extent.right - extent.left);
}

void CTreeListCtrl::RebuildExtents() {
    int count = HeaderCount();
    // Zeroed first, so an item whose rectangle cannot be read counts as having no width.
    extents_.assign(static_cast<std::size_t>(count), RECT{});
    totalWidth_ = 0;
    for (int column = 0; column < count; ++column) {
        RECT& extent = extents_[static_cast<std::size_t>(column)];
        SendMessageW(Header(), HDM_GETITEMRECT, static_cast<WPARAM>(column),
                     reinterpret_cast<LPARAM>(&extent));
        totalWidth_ += extent.right - extent.left;
    }
    RECT client{};
    GetClientRect(Window(), &client);
    if (totalWidth_ < client.right + VerticalBarWidth()) {
        ShowScrollBar(Window(), SB_HORZ, FALSE);
        offset_ = 0;
        InvalidateRect(Window(), nullptr, TRUE);
        return;
    }
    // SIF_POS is left out, so the bar keeps its position as far as the new range allows. That is
    // why the position is read back below.
    SCROLLINFO info{sizeof(SCROLLINFO),
                    SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL,
                    0,
                    totalWidth_,
                    static_cast<UINT>(client.right),
                    0,
                    0};
    SetScrollInfo(Window(), SB_HORZ, &info, TRUE);
    ShowScrollBar(Window(), SB_HORZ, TRUE);
    int position = GetScrollPos(Window(), SB_HORZ);
    // A bar position of 120 gives -120: the columns lie 120 pixels further left.
    offset_ = -position;
    if (position != 0) {
        PlaceHeaderAt(offset_);
    }
}

// Column 0 grows to the widest label on the screen, so that no series or split name is cut.
void CTreeListCtrl::FitFirstColumn() {
    if (ColumnCount() == 0) {
        return;
    }
    RECT client{};
    GetClientRect(Tree(), &client);
    int widest = 0;
    auto item =
        reinterpret_cast<HTREEITEM>(SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_FIRSTVISIBLE, 0));
    for (; item != nullptr;
         item = reinterpret_cast<HTREEITEM>(SendMessageW(Tree(), TVM_GETNEXTITEM, TVGN_NEXTVISIBLE,
                                                         reinterpret_cast<LPARAM>(item)))) {
        RECT label = LabelRect(Tree(), item);
        // TVGN_NEXTVISIBLE goes on through expanded items below the window's edge, so the walk has
        // to end here itself.
        if (label.top >= client.bottom) {
            break;
        }
        widest = std::max(widest, static_cast<int>(label.right));
    }
    HDITEMW column{};
    column.mask = HDI_WIDTH;
    SendMessageW(Header(), HDM_GETITEMW, 0, reinterpret_cast<LPARAM>(&column));
    // The column only grows. With labels ending at 90 and 140, a width of 120 becomes 140, but 160
    // stays, so a column the user has widened is not pulled back.
    if (widest > column.cxy) {
        column.cxy = widest;
        SendMessageW(Header(), HDM_SETITEMW, 0, reinterpret_cast<LPARAM>(&column));
    }
}

void CTreeListCtrl::SetColumnFont(int column, HFONT font) {
    if (column < 0) {
        return;
    }
    auto index = static_cast<std::size_t>(column);
    if (index >= columnFonts_.size()) {
        // Columns skipped by the resize get null, which makes ColumnFontOr fall back to the tree's
        // font. Only the handle is stored, so the font must outlive its use here.
        columnFonts_.resize(index + 1, nullptr);
    }
    if (columnFonts_[index] != font) {
        columnFonts_[index] = font;
        InvalidateRect(Tree(), nullptr, FALSE);
    }
}

HFONT CTreeListCtrl::ColumnFont(int column) const {
    return ColumnFontOr(column, reinterpret_cast<HFONT>(SendMessageW(Tree(), WM_GETFONT, 0, 0)));
}

HFONT CTreeListCtrl::ColumnFontOr(int column, HFONT treeFont) const {
    // A negative column becomes a huge index here, but the test of column comes first and keeps it
    // from being used.
    auto index = static_cast<std::size_t>(column);
    if (column >= 0 && index < columnFonts_.size() && columnFonts_[index] != nullptr) {
        return columnFonts_[index];
    }
    return treeFont;
}

// Column 0 always stays first: it is neither dragged nor displaced by a drop.
bool CTreeListCtrl::RefusesDrag(const NMHDR& notification) const {
    // Valid only for header notifications that carry an NMHEADERW, whose first member is the
    // NMHDR.
    const auto& header = reinterpret_cast<const NMHEADERW&>(notification);
    if (header.iItem == 0) {
        return true;
    }
    // At the start of a drag only the dragged item matters; where it lands is known at the end.
    if (notification.code != HDN_ENDDRAG) {
        return false;
    }
    DWORD position = GetMessagePos();
    // The macros keep the sign, which matters on a monitor left of or above the primary one.
    POINT drop{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    ScreenToClient(Header(), &drop);
    // If the first column ends at 120, a drop at 80 is refused, whatever order the header
    // proposes.
    bool onFirst = !extents_.empty() && drop.x < extents_.front().right;
    bool toFirst = header.pitem != nullptr && (header.pitem->mask & HDI_ORDER) != 0 &&
                   header.pitem->iOrder == 0;
    return onFirst || toFirst;
}

// A click anywhere on a row acts on its node: the point is moved into the tree's unscrolled
// space and, right of the label, onto the label.
LPARAM CTreeListCtrl::ClickInRow(LPARAM lParam) {
    RECT client{};
    GetClientRect(Tree(), &client);
    // With offset_ at -120, a click at x = 50 is tested at 170.
    POINT point{GET_X_LPARAM(lParam) - offset_, GET_Y_LPARAM(lParam)};
    if (point.x > client.right) {
        // Beyond the client area the hit test finds no item. In a tree 300 wide, x = 350 becomes
        // 260, which is still on the row.
        point.x = client.right - kClickMargin;
    }
    TVHITTESTINFO hit{point, 0, nullptr};
    SendMessageW(Tree(), TVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    // The tree does not select a node for a click right of its label, so the point moves to the
    // label's left edge. Hits on the expand button or the label keep their place and their usual
    // effect.
    if (hit.hItem != nullptr && (hit.flags & TVHT_ONITEMRIGHT) != 0) {
        point.x = LabelRect(Tree(), hit.hItem).left;
    }
    return MAKELPARAM(point.x, point.y);
}

} // namespace shell
