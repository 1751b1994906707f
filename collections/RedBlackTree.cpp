#include "collections/RedBlackTree.h"

#include "runtime/Throw.h"

#include <utility>

namespace {

constinit RedBlackNode sentinel{nullptr, nullptr, nullptr, nullptr, nullptr, NodeColour::Black};

RedBlackNode* Leftmost(RedBlackNode* node) noexcept {
    while (node->left != &sentinel) {
        node = node->left;
    }
    return node;
}

} // namespace

RedBlackNode* RedBlackTree::Sentinel() noexcept {
    return &sentinel;
}

RedBlackTree::~RedBlackTree() {
    Clear();
}

const RedBlackNode* RedBlackTree::Find(IComparer& comparer, IObject* key) const {
    RedBlackNode* node = root_;
    while (node != Sentinel()) {
        LONG order = comparer.Compare(key, node->key);
        if (order == 0) {
            return node;
        }
        node = order < 0 ? node->left : node->right;
    }
    return nullptr;
}

void RedBlackTree::Insert(IComparer& comparer, IObject* key, IObject* value) {
    RedBlackNode* parent = Sentinel();
    Side side = Side::Left;
    for (RedBlackNode* node = root_; node != Sentinel(); node = Child(node, side)) {
        LONG order = comparer.Compare(key, node->key);
        if (order == 0) {
            ThrowException(u"Object already exist in map");
        }
        parent = node;
        side = order < 0 ? Side::Left : Side::Right;
    }
    auto* node = new RedBlackNode{parent, Sentinel(), Sentinel(), key, value, NodeColour::Red};
    key->AddRef();
    value->AddRef();
    if (parent == Sentinel()) {
        root_ = node;
    } else {
        Child(parent, side) = node;
    }
    ++count_;
    RepairAfterInsert(node);
}

bool RedBlackTree::Remove(IComparer& comparer, IObject* key) {
    const RedBlackNode* node = Find(comparer, key);
    if (node == nullptr) {
        return false;
    }
    Unlink(const_cast<RedBlackNode*>(node));
    return true;
}

void RedBlackTree::Clear() {
    // The tree is empty before the keys and values are released, so that their destructors
    // find it in a consistent state.
    RedBlackNode* root = std::exchange(root_, Sentinel());
    count_ = 0;
    FreeSubtree(root);
}

const RedBlackNode* RedBlackTree::First() const noexcept {
    return root_ == Sentinel() ? root_ : Leftmost(root_);
}

const RedBlackNode* RedBlackTree::Next(const RedBlackNode* node) noexcept {
    if (node->right != Sentinel()) {
        return Leftmost(node->right);
    }
    const RedBlackNode* parent = node->parent;
    while (parent != Sentinel() && node == parent->right) {
        node = parent;
        parent = parent->parent;
    }
    return parent;
}

RedBlackNode*& RedBlackTree::Child(RedBlackNode* node, Side side) noexcept {
    return side == Side::Left ? node->left : node->right;
}

RedBlackTree::Side RedBlackTree::Opposite(Side side) noexcept {
    return side == Side::Left ? Side::Right : Side::Left;
}

RedBlackTree::Side RedBlackTree::SideOf(const RedBlackNode* child,
                                        const RedBlackNode* parent) noexcept {
    return child == parent->left ? Side::Left : Side::Right;
}

void RedBlackTree::Rotate(RedBlackNode* node, Side side) noexcept {
    Side up = Opposite(side);
    RedBlackNode* rising = Child(node, up);
    Child(node, up) = Child(rising, side);
    if (Child(rising, side) != Sentinel()) {
        Child(rising, side)->parent = node;
    }
    rising->parent = node->parent;
    if (node->parent == Sentinel()) {
        root_ = rising;
    } else {
        Child(node->parent, SideOf(node, node->parent)) = rising;
    }
    Child(rising, side) = node;
    node->parent = rising;
}

// A red node under a red parent is repaired upwards: a red uncle is recoloured with the parent
// and the problem moves to the grandparent; a black uncle ends it with one or two rotations.
// The sentinel is black, so the loop stops below the root.
void RedBlackTree::RepairAfterInsert(RedBlackNode* node) noexcept {
    while (node->parent->colour == NodeColour::Red) {
        RedBlackNode* parent = node->parent;
        RedBlackNode* grandparent = parent->parent;
        Side side = SideOf(parent, grandparent);
        RedBlackNode* uncle = Child(grandparent, Opposite(side));
        if (uncle->colour == NodeColour::Red) {
            parent->colour = NodeColour::Black;
            uncle->colour = NodeColour::Black;
            grandparent->colour = NodeColour::Red;
            node = grandparent;
            continue;
        }
        if (node == Child(parent, Opposite(side))) {
            // An inner grandchild is first turned into an outer one.
            node = parent;
            Rotate(node, side);
            parent = node->parent;
        }
        parent->colour = NodeColour::Black;
        grandparent->colour = NodeColour::Red;
        Rotate(grandparent, Opposite(side));
    }
    root_->colour = NodeColour::Black;
}

// A node with two children keeps its place and takes the key and value of its in-order
// successor, which has at most one child and is unlinked instead.
void RedBlackTree::Unlink(RedBlackNode* node) noexcept {
    RedBlackNode* unlinked =
        node->left == Sentinel() || node->right == Sentinel() ? node : Leftmost(node->right);
    RedBlackNode* child = unlinked->left != Sentinel() ? unlinked->left : unlinked->right;
    RedBlackNode* parent = unlinked->parent;
    if (child != Sentinel()) {
        child->parent = parent;
    }
    if (parent == Sentinel()) {
        root_ = child;
    } else {
        Child(parent, SideOf(unlinked, parent)) = child;
    }
    if (unlinked != node) {
        std::swap(node->key, unlinked->key);
        std::swap(node->value, unlinked->value);
    }
    --count_;
    if (unlinked->colour == NodeColour::Black) {
        RepairAfterUnlink(child, parent);
    }
    unlinked->key->Release();
    unlinked->value->Release();
    delete unlinked;
}

// The four sibling cases of the textbook, written once for both sides. The parent is passed
// along because node may be the sentinel, whose parent link is never set.
void RedBlackTree::RepairAfterUnlink(RedBlackNode* node, RedBlackNode* parent) noexcept {
    while (node != root_ && node->colour == NodeColour::Black) {
        Side side = node == parent->left ? Side::Left : Side::Right;
        Side other = Opposite(side);
        RedBlackNode* sibling = Child(parent, other);
        if (sibling->colour == NodeColour::Red) {
            sibling->colour = NodeColour::Black;
            parent->colour = NodeColour::Red;
            Rotate(parent, side);
            sibling = Child(parent, other);
        }
        if (sibling->left->colour == NodeColour::Black &&
            sibling->right->colour == NodeColour::Black) {
            sibling->colour = NodeColour::Red;
            node = parent;
            parent = node->parent;
            continue;
        }
        if (Child(sibling, other)->colour == NodeColour::Black) {
            Child(sibling, side)->colour = NodeColour::Black;
            sibling->colour = NodeColour::Red;
            Rotate(sibling, other);
            sibling = Child(parent, other);
        }
        sibling->colour = parent->colour;
        parent->colour = NodeColour::Black;
        Child(sibling, other)->colour = NodeColour::Black;
        Rotate(parent, side);
        node = root_;
    }
    if (node != Sentinel()) {
        node->colour = NodeColour::Black;
    }
}

void RedBlackTree::FreeSubtree(RedBlackNode* node) noexcept {
    if (node == Sentinel()) {
        return;
    }
    FreeSubtree(node->left);
    FreeSubtree(node->right);
    node->key->Release();
    node->value->Release();
    delete node;
}
