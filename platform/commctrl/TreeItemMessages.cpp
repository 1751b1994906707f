/*
 * Carries out the messages that insert, read, change, walk and delete items. Each one resolves the
 * caller's handle through items_, lets items_ alter the tree and its row counts, then has the
 * changed rows repainted. Rows that a change affects are worked out while the items concerned are
 * still linked in the tree. Deleting also keeps caret_ from pointing at a freed item and passes
 * the selection on to a remaining one.
 */
#include "platform/commctrl/ControlData.h"
#include "platform/commctrl/TreeControl.h"

#include <algorithm>

namespace platform::commctrl {

namespace {

// Only fields named in the mask are touched. Text and state are left to the callers, which treat
// them differently when inserting and when changing.
void ApplyFields(TreeItem& item, const TVITEMW& record) {
    if ((record.mask & TVIF_IMAGE) != 0) {
        item.image = record.iImage;
    }
    if ((record.mask & TVIF_SELECTEDIMAGE) != 0) {
        item.selectedImage = record.iSelectedImage;
    }
    if ((record.mask & TVIF_PARAM) != 0) {
        item.lParam = record.lParam;
    }
    if ((record.mask & TVIF_CHILDREN) != 0) {
        item.childrenFlag = record.cChildren;
    }
}

std::u16string TextOf(const TVITEMW& record) {
    if ((record.mask & TVIF_TEXT) == 0 || record.pszText == nullptr) {
        return {};
    }
    return std::u16string(record.pszText);
}

// The state bits a caller may set: selection and expansion belong to the tree's commands.
constexpr UINT kOwnStateBits = TVIS_SELECTED | TVIS_FOCUSED | TVIS_EXPANDED;

} // namespace

LRESULT TreeControl::InsertItem(const TVINSERTSTRUCTW* insert) {
    if (insert == nullptr) {
        return 0;
    }
    TreeItem* parent = items_.FindParent(insert->hParent);
    if (parent == nullptr) {
        return 0;
    }
    // The text goes in with the insertion because TVI_SORT needs it to find the place. Null means
    // that hInsertAfter is no child of this parent, and then the tree is unchanged.
    TreeItem* item = items_.Insert(*parent, insert->hInsertAfter, TextOf(insert->item));
    if (item == nullptr) {
        return 0;
    }
    ApplyFields(*item, insert->item);
    if ((insert->item.mask & TVIF_STATE) != 0) {
        UINT mask = insert->item.stateMask & ~kOwnStateBits;
        item->state = insert->item.state & mask;
    }
    // The item's row and those below it are drawn again. Above it, an upper sibling's line
    // now goes on down to the item, which changes only the indentation left of the item in
    // the rows from that sibling's down; a first child changes its parent's button.
    std::optional<int> row = items_.RowOf(*item);
    if (const TreeItem* above = TreeItems::PreviousSibling(*item)) {
        // If the upper sibling is on row 4 and shows three descendants, the new item lands on row
        // 8: rows 4 to 7 get only their indentation repainted, row 8 and below are repainted
        // whole.
        IndentChanged(items_.RowOf(*above), row, ItemLeft(*item));
    } else if (parent != items_.Root()) {
        row = items_.RowOf(*parent);
    }
    RowsChangedFrom(row);
    return reinterpret_cast<LRESULT>(item->handle);
}

bool TreeControl::GetItem(TVITEMW* record) {
    if (record == nullptr) {
        return false;
    }
    const TreeItem* item = items_.Find(record->hItem);
    if (item == nullptr) {
        return false;
    }
    if ((record->mask & TVIF_TEXT) != 0) {
        CopyText(item->text, record->pszText, record->cchTextMax);
    }
    if ((record->mask & TVIF_IMAGE) != 0) {
        record->iImage = item->image;
    }
    if ((record->mask & TVIF_SELECTEDIMAGE) != 0) {
        record->iSelectedImage = item->selectedImage;
    }
    if ((record->mask & TVIF_STATE) != 0) {
        record->state = item->state & record->stateMask;
    }
    if ((record->mask & TVIF_PARAM) != 0) {
        record->lParam = item->lParam;
    }
    if ((record->mask & TVIF_CHILDREN) != 0) {
        // Real children win over the caller's flag, which counts only while the item has none.
        record->cChildren = item->children.empty() ? item->childrenFlag : 1;
    }
    return true;
}

bool TreeControl::SetItem(const TVITEMW* record) {
    if (record == nullptr) {
        return false;
    }
    TreeItem* item = items_.Find(record->hItem);
    if (item == nullptr) {
        return false;
    }
    ApplyFields(*item, *record);
    if ((record->mask & TVIF_TEXT) != 0) {
        item->text = TextOf(*record);
        // 0 differs from the tree's count of fonts, which starts at 1, so LabelRect measures the
        // new text.
        item->measuredFor = 0;
    }
    if ((record->mask & TVIF_STATE) != 0) {
        UINT mask = record->stateMask & ~(TVIS_SELECTED | TVIS_FOCUSED);
        UINT state = (item->state & ~mask) | (record->state & mask);
        // Expansion set this way changes the rows without asking the parent.
        bool expanded = (state & TVIS_EXPANDED) != 0;
        // The old expansion bit is put back first because SetExpanded must see the change itself
        // to correct the row counts of the ancestors. For a collapsed item with 5 child rows it
        // finds 1 row before and 6 after, and passes on 5. With the new bit already stored it
        // would return at once and leave the counts stale.
        item->state = (state & ~TVIS_EXPANDED) | (item->state & TVIS_EXPANDED);
        if (expanded != item->IsExpanded()) {
            items_.SetExpanded(*item, expanded);
            RowsChangedFrom(items_.RowOf(*item));
        }
    }
    InvalidateItem(*item);
    return true;
}

HTREEITEM TreeControl::GetNextItem(UINT relation, HTREEITEM handle) {
    const TreeItem* found = nullptr;
    if (relation == TVGN_ROOT) {
        found = items_.FirstRootItem();
    } else if (relation == TVGN_CARET) {
        found = caret_;
    } else if (relation == TVGN_FIRSTVISIBLE) {
        found = items_.ItemAtRow(topRow_);
    } else if (relation == TVGN_LASTVISIBLE) {
        // This is the last row of the whole tree, however far below the window, while
        // TVGN_FIRSTVISIBLE follows the scroll position.
        found = items_.LastVisible();
    } else if (relation == TVGN_CHILD && (handle == nullptr || handle == TVI_ROOT)) {
        found = items_.FirstRootItem();
    } else if (const TreeItem* item = items_.Find(handle)) {
        switch (relation) {
        case TVGN_NEXT:
            found = TreeItems::NextSibling(*item);
            break;
        case TVGN_PREVIOUS:
            found = TreeItems::PreviousSibling(*item);
            break;
        case TVGN_PARENT:
            found = item->parent == items_.Root() ? nullptr : item->parent;
            break;
        case TVGN_CHILD:
            found = TreeItems::FirstChild(*item);
            break;
        case TVGN_NEXTVISIBLE:
            // Visible order is defined only from an item that has a row, so one under a collapsed
            // ancestor has no neighbours here.
            found = items_.IsShown(*item) ? items_.NextVisible(*item) : nullptr;
            break;
        case TVGN_PREVIOUSVISIBLE:
            found = items_.IsShown(*item) ? items_.PreviousVisible(*item) : nullptr;
            break;
        default:
            break;
        }
    }
    return found != nullptr ? found->handle : nullptr;
}

bool TreeControl::DeleteItem(HTREEITEM handle) {
    if (handle == nullptr || handle == TVI_ROOT) {
        DeleteAll();
        return true;
    }
    TreeItem* item = items_.Find(handle);
    if (item == nullptr) {
        return false;
    }
    bool caretGoes = false;
    // Walking up from the caret finds out whether it is the item itself or lies anywhere below it,
    // since the whole subtree goes.
    for (const TreeItem* at = caret_; at != nullptr; at = at->parent) {
        caretGoes = caretGoes || at == item;
    }
    // The selection moves to a neighbour, or to the parent when there is none.
    const TreeItem* heir = TreeItems::NextSibling(*item);
    heir = heir != nullptr ? heir : TreeItems::PreviousSibling(*item);
    heir = heir != nullptr ? heir : (item->parent == items_.Root() ? nullptr : item->parent);
    // The heir lies outside the subtree, so it outlives this removal. It is kept as a handle,
    // which Select takes, and stays null when the tree becomes empty.
    HTREEITEM heirHandle = heir != nullptr ? heir->handle : nullptr;
    if (caretGoes) {
        // Cleared before Remove frees the item, so that caret_ never dangles, not even while the
        // deletions are being reported.
        caret_ = nullptr;
    }
    // Rows from the upper sibling (whose line may end now) down change.
    const TreeItem* above = TreeItems::PreviousSibling(*item);
    // The row has to be found now: once removed, the item has no place among its siblings and is
    // freed.
    std::optional<int> changed = items_.RowOf(above != nullptr ? *above : *item);
    items_.Remove(*item, [this](const TreeItem& gone) { ReportDeleted(gone); });
    RowsChangedFrom(changed);
    if (caretGoes && !destroying_) {
        Select(heirHandle, TVC_UNKNOWN);
    }
    return true;
}

void TreeControl::DeleteAll() {
    caret_ = nullptr;
    // The first root item is fetched anew on each pass, because Remove has freed the last one and
    // moved its siblings up.
    while (TreeItem* first = items_.FirstRootItem()) {
        items_.Remove(*first, [this](const TreeItem& gone) { ReportDeleted(gone); });
    }
    topRow_ = 0;
    if (!destroying_) {
        RowsChangedFrom(0);
    }
}

} // namespace platform::commctrl
