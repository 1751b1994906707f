/*
 * Keeps a row of cells for each node inserted through InsertNode, in step with the tree's nodes
 * and the header's columns. The control's own default handling runs first on an insertion or a
 * column deletion, and rows_ changes only if it succeeded. Column changes end in RebuildExtents,
 * which refreshes the count that ColumnCount reports and that new rows and cell lookups rely on.
 * SetCell and GetCell reach a cell through the same lookup and touch just the fields named in the
 * request's mask.
 */
#include "shell/controls/splits/TreeListCtrl.h"

#include <algorithm>
#include <cstring>

namespace shell {

namespace {

// The capacity includes the terminating zero: with a capacity of 4, "Total" is cut to "Tot". A
// null buffer or a capacity of 0 writes nothing, which also keeps capacity - 1 from wrapping
// around.
void CopyText(const std::u16string& text, LPWSTR buffer, DWORD capacity) {
    if (buffer == nullptr || capacity == 0) {
        return;
    }
    std::size_t count = std::min<std::size_t>(text.size(), capacity - 1);
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = 0;
}

HTREEITEM NextItem(HWND tree, UINT relation, HTREEITEM item) {
    return reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_GETNEXTITEM, relation, reinterpret_cast<LPARAM>(item)));
}

bool IsExpanded(HWND tree, HTREEITEM item) {
    TVITEMW record{};
    record.mask = TVIF_HANDLE | TVIF_STATE;
    record.hItem = item;
    record.stateMask = TVIS_EXPANDED;
    SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
    return (record.state & TVIS_EXPANDED) != 0;
}

// The cell of a node in a column of rows (const or not), or null.
template <class Rows>
auto CellIn(Rows& rows, HTREEITEM node, int column, int columns)
    -> decltype(&rows.begin()->second.front()) {
    auto found = rows.find(node);
    // The column is held against both the header's count and the row's own length, since a row can
    // be shorter than the header.
    if (found == rows.end() || column < 0 || column >= columns ||
        static_cast<std::size_t>(column) >= found->second.size()) {
        return nullptr;
    }
    return &found->second[static_cast<std::size_t>(column)];
}

} // namespace

int CTreeListCtrl::HeaderCount() const {
    return Header() != nullptr ? static_cast<int>(SendMessageW(Header(), HDM_GETITEMCOUNT, 0, 0))
                               : 0;
}

LRESULT CTreeListCtrl::InsertNode(const TVINSERTSTRUCTW* insert) {
    // The tree inserts first because the handle it returns is the key of the row; a failed
    // insertion leaves no row behind.
    LRESULT inserted = tree_.CallDefault(TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(insert));
    auto node = reinterpret_cast<HTREEITEM>(inserted);
    if (node == nullptr) {
        return inserted;
    }
    Row& row = rows_[node];
    // The row gets one empty cell per column known now. With no columns yet it stays empty, and
    // the node's text is not stored in it.
    row.assign(static_cast<std::size_t>(ColumnCount()), CellData{});
    if (!row.empty() && (insert->item.mask & TVIF_TEXT) != 0 && insert->item.pszText != nullptr) {
        row[0].text = insert->item.pszText;
        row[0].mask |= TLCF_TEXT;
    }
    return inserted;
}

// The node's whole row, wherever the tree shows it; nothing when it is not shown.
void CTreeListCtrl::InvalidateRow(HTREEITEM node) {
    RECT row{};
    // TVM_GETITEMRECT reads the node's handle from the first bytes of the rectangle it is about to
    // fill. FALSE asks for the whole line, not just the label.
    std::memcpy(&row, &node, sizeof(node));
    if (SendMessageW(Tree(), TVM_GETITEMRECT, FALSE, reinterpret_cast<LPARAM>(&row)) != 0) {
        InvalidateRect(Tree(), &row, FALSE);
    }
}

void CTreeListCtrl::ForgetNode(HTREEITEM node) {
    rows_.erase(node);
    if (picture_ != nullptr) {
        InvalidateRect(Tree(), nullptr, FALSE);
    }
}

// A new column's empty cell goes where the column goes, so that every cell stays under its
// column whatever the position of the insertion.
LRESULT CTreeListCtrl::InsertColumn(WPARAM index, LPARAM record) {
    // The header answers with the index it really used, which can differ from the one asked for:
    // index 99 with three columns appends at 3. The cells follow that answer.
    LRESULT inserted = header_.CallDefault(HDM_INSERTITEMW, index, record);
    if (inserted < 0) {
        return inserted;
    }
    for (auto& [node, row] : rows_) {
        // A row shorter than the header gets the cell at its end, as inserting past the end would
        // be undefined.
        std::size_t at = std::min(static_cast<std::size_t>(inserted), row.size());
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(at), CellData{});
    }
    RebuildExtents();
    return inserted;
}

LRESULT CTreeListCtrl::DeleteColumn(WPARAM index, LPARAM lParam) {
    LRESULT deleted = header_.CallDefault(HDM_DELETEITEM, index, lParam);
    if (deleted == 0) {
        return deleted;
    }
    for (auto& [node, row] : rows_) {
        // A row too short to have a cell in this column stays as it is.
        if (index < row.size()) {
            row.erase(row.begin() + static_cast<std::ptrdiff_t>(index));
        }
    }
    RebuildExtents();
    return deleted;
}

bool CTreeListCtrl::SetCell(HTREEITEM node, const TreeListCell& request) {
    CellData* cell = CellIn(rows_, node, request.column, ColumnCount());
    if (cell == nullptr) {
        return false;
    }
    if ((request.mask & TLCF_TEXT) != 0) {
        cell->text = request.text != nullptr ? std::u16string(request.text) : std::u16string();
    }
    if ((request.mask & TLCF_IMAGE) != 0) {
        cell->image = request.image;
    }
    if ((request.mask & TLCF_DATA) != 0) {
        cell->data = request.data;
    }
    if ((request.mask & TLCF_STYLE) != 0) {
        // Only the bits in styleMask change: a style of 0101 with a mask of 0011 and a request of
        // 0010 becomes 0110.
        cell->style = (cell->style & ~request.styleMask) | (request.style & request.styleMask);
    }
    if ((request.mask & TLCF_FORMAT) != 0) {
        cell->format = request.format;
    }
    if ((request.mask & TLCF_COLOR) != 0) {
        cell->colour = request.colour;
    }
    // Bits add up over calls, so a field once set stays set here. Drawing reads this mask to tell
    // a cell's own colour, font style or format from the defaults; unknown bits are dropped.
    cell->mask |=
        request.mask & (TLCF_TEXT | TLCF_IMAGE | TLCF_DATA | TLCF_STYLE | TLCF_FORMAT | TLCF_COLOR);
    InvalidateRow(node);
    return true;
}

// A field that was never set still returns true and yields the cell's stored default, so the
// result only says whether the cell exists.
bool CTreeListCtrl::GetCell(HTREEITEM node, TreeListCell& request) const {
    const CellData* cell = CellIn(rows_, node, request.column, ColumnCount());
    if (cell == nullptr) {
        return false;
    }
    if ((request.mask & TLCF_TEXT) != 0) {
        CopyText(cell->text, request.text, request.textCapacity);
    }
    if ((request.mask & TLCF_IMAGE) != 0) {
        request.image = cell->image;
    }
    if ((request.mask & TLCF_DATA) != 0) {
        request.data = cell->data;
    }
    if ((request.mask & TLCF_STYLE) != 0) {
        request.style = cell->style;
    }
    if ((request.mask & TLCF_FORMAT) != 0) {
        request.format = cell->format;
    }
    if ((request.mask & TLCF_COLOR) != 0) {
        request.colour = cell->colour;
    }
    return true;
}

// Depth first, without recursion, so that deep trees cost no stack.
std::vector<TreeListRowState> CTreeListCtrl::DescribeRows() const {
    std::vector<TreeListRowState> states;
    HWND tree = Tree();
    if (tree == nullptr) {
        return states;
    }
    int level = 0;
    HTREEITEM item = NextItem(tree, TVGN_ROOT, nullptr);
    while (item != nullptr) {
        TreeListRowState state{level, {}, IsExpanded(tree, item)};
        auto found = rows_.find(item);
        if (found != rows_.end()) {
            for (const CellData& cell : found->second) {
                state.cells.push_back(cell.text);
            }
        }
        states.push_back(std::move(state));
        HTREEITEM next = NextItem(tree, TVGN_CHILD, item);
        if (next != nullptr) {
            ++level;
        }
        // A node without children hands over to its next sibling, or to that of its nearest
        // ancestor that has one, with the level falling by one per step up. Past the last root the
        // parent is null, which ends both loops.
        while (next == nullptr && item != nullptr) {
            next = NextItem(tree, TVGN_NEXT, item);
            if (next == nullptr) {
                item = NextItem(tree, TVGN_PARENT, item);
                --level;
            }
        }
        item = next;
    }
    return states;
}

} // namespace shell
