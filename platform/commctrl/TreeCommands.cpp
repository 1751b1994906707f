/*
 * Expands, collapses, selects and scrolls to tree items, asking the parent before a change and
 * telling it afterwards. The methods call one another: collapsing may move the selection,
 * selecting makes the item visible, and that may expand its ancestors. Pointers to items therefore
 * last only until the next call that can notify, while handles are kept across it.
 */
#include "platform/commctrl/TreeControl.h"

namespace platform::commctrl {

// The parent may change the tree while it handles a notification, so items are found
// again by their handles after each one.
bool TreeControl::Expand(HTREEITEM handle, UINT action) {
    TreeItem* item = items_.Find(handle);
    if (item == nullptr) {
        return false;
    }
    action &= TVE_ACTIONMASK;
    if (action == TVE_TOGGLE) {
        action = item->IsExpanded() ? TVE_COLLAPSE : TVE_EXPAND;
    }
    if (action != TVE_EXPAND && action != TVE_COLLAPSE) {
        return false;
    }
    bool expand = action == TVE_EXPAND;
    // An item already in the wanted state counts as success and sends no notification.
    if (item->IsExpanded() == expand) {
        return true;
    }
    if (expand && !item->HasChildren()) {
        return false;
    }
    if (NotifyTree(TVN_ITEMEXPANDINGW, action, nullptr, item) != 0) {
        return false;
    }
    item = items_.Find(handle);
    if (item == nullptr) {
        return false;
    }
    if (!expand) {
        // The selection moves up before the rows vanish. Select notifies the parent too, so the
        // item is looked up once more afterwards.
        MoveCaretOutOf(*item);
        item = items_.Find(handle);
        if (item == nullptr) {
            return false;
        }
    }
    items_.SetExpanded(*item, expand);
    if (expand) {
        item->state |= TVIS_EXPANDEDONCE;
    }
    // Rows above the item keep their places, so the update starts at its own row.
    RowsChangedFrom(items_.RowOf(*item));
    NotifyTree(TVN_ITEMEXPANDEDW, action, nullptr, item);
    return true;
}

// A collapsing item takes over the selection of its hidden descendants.
void TreeControl::MoveCaretOutOf(const TreeItem& collapsing) {
    // The walk starts at the caret's parent, so a caret on the collapsing item itself stays as it
    // is.
    for (const TreeItem* at = caret_ != nullptr ? caret_->parent : nullptr; at != nullptr;
         at = at->parent) {
        if (at == &collapsing) {
            Select(collapsing.handle, TVC_UNKNOWN);
            return;
        }
    }
}

bool TreeControl::Select(HTREEITEM handle, UINT cause) {
    TreeItem* item = items_.Find(handle);
    // A null handle is valid and clears the selection; only a handle that finds no item fails.
    if (handle != nullptr && item == nullptr) {
        return false;
    }
    if (item == caret_) {
        return true;
    }
    // The old item is remembered by handle because the parent may delete it during the
    // notifications.
    HTREEITEM oldHandle = caret_ != nullptr ? caret_->handle : nullptr;
    if (NotifyTree(TVN_SELCHANGINGW, cause, caret_, item) != 0) {
        return false;
    }
    item = items_.Find(handle);
    if (handle != nullptr && item == nullptr) {
        return false;
    }
    if (TreeItem* old = items_.Find(oldHandle)) {
        old->state &= ~(TVIS_SELECTED | TVIS_FOCUSED);
        InvalidateItem(*old);
    }
    caret_ = item;
    if (item != nullptr) {
        item->state |= TVIS_SELECTED | TVIS_FOCUSED;
        // This may expand ancestors and so notify the parent, which is why the item is found again
        // before it is redrawn.
        EnsureVisible(handle);
        item = items_.Find(handle);
        if (item != nullptr) {
            InvalidateItem(*item);
        }
    }
    NotifyTree(TVN_SELCHANGEDW, cause, items_.Find(oldHandle), item);
    return true;
}

bool TreeControl::SelectItem(UINT relation, HTREEITEM handle) {
    if (relation == TVGN_CARET) {
        return Select(handle, TVC_UNKNOWN);
    }
    if (relation != TVGN_FIRSTVISIBLE || items_.Find(handle) == nullptr) {
        return false;
    }
    // Expanding the collapsed ancestors comes first, since a hidden item has no row to scroll to.
    EnsureVisible(handle);
    TreeItem* item = items_.Find(handle);
    std::optional<int> row = item != nullptr ? items_.RowOf(*item) : std::nullopt;
    if (!row) {
        return false;
    }
    ScrollTo(*row);
    return true;
}

bool TreeControl::EnsureVisible(HTREEITEM handle) {
    TreeItem* item = items_.Find(handle);
    if (item == nullptr) {
        return false;
    }
    bool expanded = false;
    while (!items_.IsShown(*item)) {
        // Expand the outermost collapsed ancestor first, so that each expansion shows.
        TreeItem* collapsed = nullptr;
        // The walk goes upwards and overwrites its find, so the outermost collapsed ancestor
        // remains. If A holds B, B holds the item and both are collapsed, this pass expands A and
        // the next one B.
        for (TreeItem* at = item->parent; at != items_.Root(); at = at->parent) {
            collapsed = at->IsExpanded() ? collapsed : at;
        }
        // A refused expansion has to end the loop, which would otherwise try the same ancestor for
        // ever.
        if (!Expand(collapsed->handle, TVE_EXPAND)) {
            return false;
        }
        expanded = true;
        item = items_.Find(handle);
        if (item == nullptr) {
            return false;
        }
    }
    int before = topRow_;
    ScrollToShow(*items_.RowOf(*item));
    // True only when the view scrolled and no ancestor had to be expanded, so false does not mean
    // that the item stayed hidden.
    return topRow_ != before && !expanded;
}

} // namespace platform::commctrl
