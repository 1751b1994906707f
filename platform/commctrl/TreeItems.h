// The items of one tree view and the order in which they show.
//
// Each item counts the rows its children's subtrees take when it is expanded, and keeps
// the sums of its children's rows before each child, extended on demand and cut back from
// the first child whose count changed. So the row of an item and the item at a row are
// found in time proportional to the depth (plus the children counted since the last
// change), appending is O(1) amortised, and expanding or collapsing updates only the
// ancestors.
#pragma once

#include "platform/commctrl/TreeView.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform::commctrl {

struct TreeItem {
    HTREEITEM handle = nullptr;
    TreeItem* parent = nullptr; // the hidden root for root items; null for the hidden root
    std::vector<TreeItem*> children;
    std::size_t index = 0; // in parent->children
    int level = -1;        // 0 for root items
    std::u16string text;
    int image = 0;
    int selectedImage = 0;
    UINT state = 0;
    int childrenFlag = 0; // TVITEMW::cChildren
    LPARAM lParam = 0;

    bool IsExpanded() const { return (state & TVIS_EXPANDED) != 0; }
    bool HasChildren() const { return !children.empty() || childrenFlag > 0; }
    // The rows this item and its shown descendants take.
    int Rows() const { return 1 + (IsExpanded() ? childRows : 0); }

    int childRows = 0;              // the rows of the children's subtrees
    std::vector<int> rowsBefore{0}; // rowsBefore[i]: rows of children[0 .. i-1]
    std::size_t knownBefore = 0;    // rowsBefore[0 .. knownBefore] are right
    bool removing = false;          // being deleted: no longer found by its handle
    // The text's width in the tree's font, measured once: right while measuredFor is the
    // tree's count of fonts set (0: not measured since the text changed).
    mutable int textWidth = 0;
    mutable unsigned measuredFor = 0;
};

class TreeItems {
public:
    TreeItems();
    TreeItems(const TreeItems&) = delete;
    TreeItems& operator=(const TreeItems&) = delete;

    // The item of a handle, or null (also for TVI_ROOT and for items being deleted).
    TreeItem* Find(HTREEITEM handle) const;
    // The parent named by TVM_INSERTITEMW's hParent: null and TVI_ROOT give the hidden root.
    TreeItem* FindParent(HTREEITEM handle) const;
    TreeItem* Root() const { return root_.get(); }
    std::size_t Count() const { return items_.size(); }

    // Puts a new item among the children of parent after `after` (TVI_FIRST, TVI_LAST,
    // TVI_ROOT, TVI_SORT or a sibling); null when `after` is no child of parent.
    TreeItem* Insert(TreeItem& parent, HTREEITEM after, std::u16string text);
    // Takes item and its descendants out of the tree; each is reported (children before
    // their parent) while it can still be read, then freed.
    void Remove(TreeItem& item, const std::function<void(const TreeItem&)>& report);
    void SetExpanded(TreeItem& item, bool expanded);

    static TreeItem* NextSibling(const TreeItem& item);
    static TreeItem* PreviousSibling(const TreeItem& item);
    static TreeItem* FirstChild(const TreeItem& item);
    TreeItem* FirstRootItem() const { return FirstChild(*root_); }
    // Visible order: the items whose ancestors are all expanded, as the rows show them.
    TreeItem* NextVisible(const TreeItem& item) const;
    TreeItem* PreviousVisible(const TreeItem& item) const;
    TreeItem* LastVisible() const;
    // Whether every ancestor is expanded.
    bool IsShown(const TreeItem& item) const;

    int VisibleRows() const { return root_->childRows; }
    // The row of a shown item, 0 first; nothing when an ancestor is collapsed.
    std::optional<int> RowOf(const TreeItem& item);
    // The item on a row, or null outside 0 .. VisibleRows() - 1.
    TreeItem* ItemAtRow(int row);

private:
    int RowsBefore(TreeItem& parent, std::size_t index);
    // parent's children rows changed by delta at the child `index`: fixes the counts of
    // parent and of every ancestor whose own rows change with it.
    void ChildRowsChanged(TreeItem* parent, std::size_t index, int delta);
    std::size_t SortedPosition(const TreeItem& parent, const std::u16string& text) const;
    void Detach(TreeItem& item);
    void Collect(TreeItem& item, std::vector<TreeItem*>& order);

    std::unique_ptr<TreeItem> root_;
    std::unordered_map<HTREEITEM, std::unique_ptr<TreeItem>> items_;
};

} // namespace platform::commctrl
