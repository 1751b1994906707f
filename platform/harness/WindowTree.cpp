/*
 * Copies the live windows into plain nodes, then searches and prints those copies. WindowTree
 * starts at the desktop's children and Snapshot recurses below each of them. FindNode and Describe
 * touch only the nodes, so a tree can still be examined after its windows have changed or gone,
 * though its handles may be stale by then.
 */
#include "platform/harness/WindowTree.h"

#include "platform/kernel/Conversion.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

namespace platform::harness {

namespace {

WindowNode Snapshot(const window::Window& window) {
    WindowNode node;
    node.handle = window.handle;
    node.className = window.windowClass != nullptr ? window.windowClass->name : u"";
    // Only child windows report an id; the others show as #0.
    node.id = window.IsChild() ? static_cast<int>(window.id) : 0;
    node.text = window.text;
    GetWindowRect(window.handle, &node.rect);
    node.visible = window.IsVisibleOnScreen();
    node.enabled = window.IsEnabled();
    node.focused = GetFocus() == window.handle;
    for (const window::Window* child : window.children) {
        node.children.push_back(Snapshot(*child));
    }
    return node;
}

void DescribeNode(const WindowNode& node, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    // A disabled button might read: Button #5 "OK" (10,20,60,40) disabled. The flags follow in a
    // fixed order, so two descriptions can be compared as text.
    out += kernel::ToUtf8(node.className) + " #" + std::to_string(node.id) + " \"" +
           kernel::ToUtf8(node.text) + "\" (" + std::to_string(node.rect.left) + "," +
           std::to_string(node.rect.top) + "," + std::to_string(node.rect.right) + "," +
           std::to_string(node.rect.bottom) + ")";
    out += node.visible ? "" : " hidden";
    out += node.enabled ? "" : " disabled";
    out += node.focused ? " focus" : "";
    out += "\n";
    for (const WindowNode& child : node.children) {
        DescribeNode(child, depth + 1, out);
    }
}

} // namespace

std::vector<WindowNode> WindowTree() {
    std::vector<WindowNode> tree;
    for (const window::Window* topLevel : window::Manager().Desktop().children) {
        tree.push_back(Snapshot(*topLevel));
    }
    return tree;
}

// A node is tested before its children, and its whole subtree before its next sibling. The result
// points into tree, so keep the tree in a variable; searching a temporary leaves a dangling
// pointer once the statement ends.
const WindowNode* FindNode(const std::vector<WindowNode>& tree, std::u16string_view className) {
    for (const WindowNode& node : tree) {
        if (window::EqualsIgnoringCase(node.className, className)) {
            return &node;
        }
        if (const WindowNode* found = FindNode(node.children, className)) {
            return found;
        }
    }
    return nullptr;
}

std::string Describe(const std::vector<WindowNode>& tree) {
    std::string out;
    for (const WindowNode& node : tree) {
        DescribeNode(node, 0, out);
    }
    return out;
}

} // namespace platform::harness
