/*
 * Maintains each parent's child list as the z-order, front first, by taking a window out and
 * putting it back at a computed index. Link sets the parent and Unlink clears it; the moves in
 * between need a window that is already linked. They change only the lists and do no repainting.
 */
#include "platform/window/ZOrder.h"

#include "platform/window/WindowManager.h"

#include <algorithm>

namespace platform::window {

namespace {

bool IsTopmost(const Window& window) {
    return (window.exStyle & WS_EX_TOPMOST) != 0;
}

// The index in the parent's list where a window of this band goes when brought to the top.
std::size_t TopOfBand(const Window& window, const std::vector<Window*>& siblings) {
    if (window.IsChild() || IsTopmost(window)) {
        return 0;
    }
    // Counting works as an index because the topmost windows stand together at the front: with two
    // of them, another top-level window goes to index 2, just behind both.
    return std::count_if(siblings.begin(), siblings.end(),
                         [](const Window* sibling) { return IsTopmost(*sibling); });
}

void Insert(Window& window, std::size_t index) {
    auto& siblings = window.parent->children;
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), &window);
}

void Remove(Window& window) {
    std::erase(window.parent->children, &window);
}

} // namespace

void Link(Window& window, Window& parent, Placement placement) {
    window.parent = &parent;
    if (placement == Placement::Top) {
        Insert(window, TopOfBand(window, parent.children));
    } else {
        parent.children.push_back(&window);
    }
}

void Unlink(Window& window) {
    if (window.parent != nullptr) {
        Remove(window);
        window.parent = nullptr;
    }
}

void BringToTop(Window& window) {
    // The window must be out of the list before the index is computed, or a topmost window could
    // be counted or an index shifted by its own entry.
    Remove(window);
    Insert(window, TopOfBand(window, window.parent->children));
    if (window.IsChild()) {
        return;
    }
    // Collected first, because the recursive calls reorder the list being walked here.
    std::vector<Window*> owned;
    for (Window* sibling : window.parent->children) {
        if (sibling->owner == window.handle && sibling != &window) {
            owned.push_back(sibling);
        }
    }
    // Goes from back to front so the owned windows keep their order: with X before Y, Y is raised
    // first and X after it, giving X, Y, window.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        BringToTop(**it);
    }
}

void SendToBottom(Window& window) {
    Remove(window);
    window.parent->children.push_back(&window);
}

void PlaceBehind(Window& window, Window& above) {
    if (&above == &window || above.parent != window.parent) {
        return;
    }
    Remove(window);
    auto& siblings = window.parent->children;
    // Searched only after the removal, which may have shifted `above` by one. The check for a
    // common parent ensures that it is found.
    auto position = std::find(siblings.begin(), siblings.end(), &above);
    siblings.insert(position + 1, &window);
}

} // namespace platform::window
