// The red-black search tree of the dictionary, in the textbook formulation: every absent child
// and the root's parent are one shared black sentinel node. The sentinel is never written, so
// trees on different threads share nothing that changes.
//
// Each node holds one reference to its key and one to its value.
#pragma once

#include "collections/IComparer.h"

enum class NodeColour : unsigned char { Red, Black };

struct RedBlackNode {
    RedBlackNode* parent;
    RedBlackNode* left;
    RedBlackNode* right;
    IObject* key;
    IObject* value;
    NodeColour colour;
};

class RedBlackTree {
public:
    // Black, with null key, value and links.
    static RedBlackNode* Sentinel() noexcept;

    RedBlackTree() = default;
    ~RedBlackTree();
    RedBlackTree(const RedBlackTree&) = delete;
    RedBlackTree& operator=(const RedBlackTree&) = delete;

    LONG Count() const noexcept { return count_; }
    const RedBlackNode* Root() const noexcept { return root_; }

    // The node of a key equal to key (comparer.Compare(key, node key) == 0), or nullptr.
    const RedBlackNode* Find(IComparer& comparer, IObject* key) const;
    // Throws Exception "Object already exist in map" for an equal key, before any change.
    void Insert(IComparer& comparer, IObject* key, IObject* value);
    // False when no key is equal to key.
    bool Remove(IComparer& comparer, IObject* key);
    void Clear();

    // The node of the smallest key, or the sentinel when the tree is empty.
    const RedBlackNode* First() const noexcept;
    // The in-order successor, or the sentinel after the last node.
    static const RedBlackNode* Next(const RedBlackNode* node) noexcept;

private:
    enum class Side { Left, Right };

    static RedBlackNode*& Child(RedBlackNode* node, Side side) noexcept;
    static Side Opposite(Side side) noexcept;
    static Side SideOf(const RedBlackNode* child, const RedBlackNode* parent) noexcept;

    // Moves node down to side and its child on the other side up into its place.
    void Rotate(RedBlackNode* node, Side side) noexcept;
    void RepairAfterInsert(RedBlackNode* node) noexcept;
    void Unlink(RedBlackNode* node) noexcept;
    // node (possibly the sentinel) carries an extra black; parent is its parent.
    void RepairAfterUnlink(RedBlackNode* node, RedBlackNode* parent) noexcept;
    static void FreeSubtree(RedBlackNode* node) noexcept;

    RedBlackNode* root_ = Sentinel();
    LONG count_ = 0;
};
