/*
 * Keeps the items of a tree and translates between items and visible rows. The map owns the items,
 * while parent and children are plain pointers between them under a hidden root. Insert, Detach
 * and SetExpanded all pass their change in rows to ChildRowsChanged, which corrects the counts
 * upwards and marks the stale sums; RowsBefore rebuilds those sums when RowOf or ItemAtRow next
 * needs them. Any new way of changing children or expansion must go through ChildRowsChanged too.
 */
#include "platform/commctrl/TreeItems.h"

#include "platform/kernel/WideString.h"

#include <algorithm>
#include <cassert>

namespace platform::commctrl {

namespace {

// Handles count up across every tree of the process, so that a handle is never reused and
// an item of one tree is never found in another.
HTREEITEM NewHandle() {
    static std::uintptr_t next = 0x100000;
    next += 4;
    return reinterpret_cast<HTREEITEM>(next);
}

} // namespace

TreeItems::TreeItems() : root_(std::make_unique<TreeItem>()) {
    // The root stays expanded so that walks such as LastVisible can enter its children. It is not
    // in items_, so Find cannot return it.
    root_->state = TVIS_EXPANDED;
}

TreeItem* TreeItems::Find(HTREEITEM handle) const {
    auto found = items_.find(handle);
    if (found == items_.end() || found->second->removing) {
        return nullptr;
    }
    return found->second.get();
}

TreeItem* TreeItems::FindParent(HTREEITEM handle) const {
    if (handle == nullptr || handle == TVI_ROOT) {
        return root_.get();
    }
    return Find(handle);
}

std::size_t TreeItems::SortedPosition(const TreeItem& parent, const std::u16string& text) const {
    // The children must already be in this order, which ignores case. Equal texts keep their order
    // of insertion: "apple" added to "Apple" and "pear" gets position 1.
    auto after = std::upper_bound(parent.children.begin(), parent.children.end(), text,
                                  [](const std::u16string& key, const TreeItem* child) {
                                      return _wcsicmp(key.c_str(), child->text.c_str()) < 0;
                                  });
    return static_cast<std::size_t>(after - parent.children.begin());
}

TreeItem* TreeItems::Insert(TreeItem& parent, HTREEITEM after, std::u16string text) {
    std::size_t position = parent.children.size();
    if (after == TVI_FIRST) {
        position = 0;
    } else if (after == TVI_SORT) {
        position = SortedPosition(parent, text);
    } else if (after != TVI_LAST && after != TVI_ROOT && after != nullptr) {
        TreeItem* sibling = Find(after);
        // Checked before anything is created or moved, so a refused insertion leaves the tree as
        // it was.
        if (sibling == nullptr || sibling->parent != &parent) {
            return nullptr;
        }
        position = sibling->index + 1;
    }
    auto owned = std::make_unique<TreeItem>();
    TreeItem* item = owned.get();
    item->handle = NewHandle();
    item->parent = &parent;
    item->level = parent.level + 1;
    item->text = std::move(text);
    parent.children.insert(parent.children.begin() + static_cast<std::ptrdiff_t>(position), item);
    for (std::size_t i = position; i < parent.children.size(); ++i) {
        parent.children[i]->index = i;
    }
    // The map takes ownership here. The pointers in children stay valid when the map grows,
    // because each item has its own allocation.
    items_.emplace(item->handle, std::move(owned));
    ChildRowsChanged(&parent, position, 1);
    return item;
}

void TreeItems::Collect(TreeItem& item, std::vector<TreeItem*>& order) {
    // Marked before going down, so that by the first report no handle of the subtree can be found
    // any more.
    item.removing = true;
    for (TreeItem* child : item.children) {
        Collect(*child, order);
    }
    order.push_back(&item);
}

void TreeItems::Detach(TreeItem& item) {
    TreeItem& parent = *item.parent;
    std::size_t position = item.index;
    parent.children.erase(parent.children.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < parent.children.size(); ++i) {
        parent.children[i]->index = i;
    }
    // Rows() counts the item and its shown descendants, so the whole block leaves the parent's
    // count at once.
    ChildRowsChanged(&parent, position, -item.Rows());
}

void TreeItems::Remove(TreeItem& item, const std::function<void(const TreeItem&)>& report) {
    assert(item.parent != nullptr);
    Detach(item);
    std::vector<TreeItem*> order;
    Collect(item, order);
    // Reporting ends before freeing begins, so each report can still read any item of the subtree.
    // For A with children B and C the order is B, C, A. The caller's reference to item is dead
    // after the second loop.
    for (const TreeItem* gone : order) {
        report(*gone);
    }
    for (const TreeItem* gone : order) {
        items_.erase(gone->handle);
    }
}

void TreeItems::SetExpanded(TreeItem& item, bool expanded) {
    if (item.IsExpanded() == expanded) {
        return;
    }
    // A collapsed item's childRows is kept up to date, so expanding needs no walk through the
    // subtree: the difference is childRows, added or taken away.
    int before = item.Rows();
    item.state = expanded ? (item.state | TVIS_EXPANDED) : (item.state & ~TVIS_EXPANDED);
    ChildRowsChanged(item.parent, item.index, item.Rows() - before);
}

void TreeItems::ChildRowsChanged(TreeItem* parent, std::size_t index, int delta) {
    while (parent != nullptr && delta != 0) {
        parent->childRows += delta;
        // The sum before the changed child does not include it and stays right; later ones do not.
        // With children of 1, 3 and 1 rows, a change in child 1 leaves rowsBefore[0] and [1] valid
        // and has [2] and [3] computed again.
        parent->knownBefore = std::min(parent->knownBefore, index);
        // A collapsed parent takes one row whatever its children do, so nothing above it changes.
        if (!parent->IsExpanded()) {
            return;
        }
        index = parent->index;
        parent = parent->parent;
    }
}

int TreeItems::RowsBefore(TreeItem& parent, std::size_t index) {
    if (parent.rowsBefore.size() < parent.children.size() + 1) {
        parent.rowsBefore.resize(parent.children.size() + 1);
    }
    // Continues from the last valid sum, so a repeated call costs nothing. index may equal the
    // number of children, which gives the total.
    for (; parent.knownBefore < index; ++parent.knownBefore) {
        std::size_t i = parent.knownBefore;
        parent.rowsBefore[i + 1] = parent.rowsBefore[i] + parent.children[i]->Rows();
    }
    return parent.rowsBefore[index];
}

TreeItem* TreeItems::NextSibling(const TreeItem& item) {
    if (item.parent == nullptr || item.index + 1 >= item.parent->children.size()) {
        return nullptr;
    }
    return item.parent->children[item.index + 1];
}

TreeItem* TreeItems::PreviousSibling(const TreeItem& item) {
    if (item.parent == nullptr || item.index == 0) {
        return nullptr;
    }
    return item.parent->children[item.index - 1];
}

TreeItem* TreeItems::FirstChild(const TreeItem& item) {
    return item.children.empty() ? nullptr : item.children.front();
}

TreeItem* TreeItems::NextVisible(const TreeItem& item) const {
    if (item.IsExpanded() && !item.children.empty()) {
        return item.children.front();
    }
    // With no shown child to enter, the next row belongs to the nearest following sibling of the
    // item or of an ancestor.
    for (const TreeItem* at = &item; at != root_.get(); at = at->parent) {
        if (TreeItem* next = NextSibling(*at)) {
            return next;
        }
    }
    return nullptr;
}

TreeItem* TreeItems::PreviousVisible(const TreeItem& item) const {
    TreeItem* previous = PreviousSibling(item);
    if (previous == nullptr) {
        return item.parent == root_.get() ? nullptr : item.parent;
    }
    // The row above is the last one shown in the upper sibling's subtree, not that sibling itself
    // when it is expanded.
    while (previous->IsExpanded() && !previous->children.empty()) {
        previous = previous->children.back();
    }
    return previous;
}

TreeItem* TreeItems::LastVisible() const {
    TreeItem* last = nullptr;
    for (TreeItem* at = root_.get(); at->IsExpanded() && !at->children.empty();) {
        at = at->children.back();
        last = at;
    }
    return last;
}

bool TreeItems::IsShown(const TreeItem& item) const {
    for (const TreeItem* at = item.parent; at != root_.get(); at = at->parent) {
        if (!at->IsExpanded()) {
            return false;
        }
    }
    return true;
}

std::optional<int> TreeItems::RowOf(const TreeItem& item) {
    if (!IsShown(item)) {
        return std::nullopt;
    }
    int row = 0;
    for (const TreeItem* at = &item; at != root_.get(); at = at->parent) {
        // Each level adds the rows of the earlier siblings and one for the parent's own row, which
        // the hidden root lacks. If A is the first root item and has collapsed children B and C, C
        // gets 1 + 1 from its own level and 0 from A's: row 2.
        row += RowsBefore(*at->parent, at->index) + (at->parent == root_.get() ? 0 : 1);
    }
    return row;
}

TreeItem* TreeItems::ItemAtRow(int row) {
    if (row < 0 || row >= VisibleRows()) {
        return nullptr;
    }
    TreeItem* parent = root_.get();
    while (true) {
        // The search below needs the sums for all children, so they are completed first.
        RowsBefore(*parent, parent->children.size());
        auto begin = parent->rowsBefore.begin();
        auto end = begin + static_cast<std::ptrdiff_t>(parent->children.size());
        // The last child whose rows begin at or before the wanted row.
        auto at = std::upper_bound(begin, end, row) - 1;
        // With children of 1, 3 and 1 rows the sums are 0, 1 and 4. Row 3 falls to child 1,
        // leaving 2; taking off that child's own row leaves row 1 among its children, where the
        // search goes on. The first sum is 0, so there is always a child to step back to.
        TreeItem* child = parent->children[static_cast<std::size_t>(at - begin)];
        row -= *at;
        if (row == 0) {
            return child;
        }
        row -= 1;
        parent = child;
    }
}

} // namespace platform::commctrl
