// A snapshot of the window tree for tests and the simulator.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

namespace platform::harness {

struct WindowNode {
    HWND handle = nullptr;
    std::u16string className;
    int id = 0;
    std::u16string text;
    RECT rect{}; // on the screen
    bool visible = false;
    bool enabled = false;
    bool focused = false;
    std::vector<WindowNode> children; // z-order, the topmost first
};

// The top-level windows, topmost first, with their descendants.
std::vector<WindowNode> WindowTree();
// The first window in the tree, depth first, with this class (case-insensitive), or null.
const WindowNode* FindNode(const std::vector<WindowNode>& tree, std::u16string_view className);
// One line per window, children indented by two spaces:
//   ClassName #id "text" (left,top,right,bottom) [hidden] [disabled] [focus]
std::string Describe(const std::vector<WindowNode>& tree);

} // namespace platform::harness
