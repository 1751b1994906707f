#include "platform/window/Invalidation.h"

#include "platform/window/NonClient.h"
#include "platform/window/WindowManager.h"

namespace platform::window {

namespace {

RECT Offset(RECT rect, POINT by) {
    return gdi::ShiftRect(rect, by.x, by.y);
}

RECT ClientOnScreen(const Window& window) {
    return Offset(window.ClientRect(), window.ScreenOrigin());
}

RECT FrameOnScreen(const Window& window) {
    return Offset(RECT{0, 0, window.Width(), window.Height()}, window.FrameOrigin());
}

// A parent's children in front of `stop` (all of them when it is null) that are shown leave
// the region; the parent's client area starts at parentOrigin on the screen, worked out once
// for all of them. One pass, a hidden child (a page per athlete, all but one hidden) costs a
// test.
void SubtractShownWindows(gdi::Region& region, const std::vector<Window*>& windows,
                          const Window* stop, POINT parentOrigin) {
    for (const Window* sibling : windows) {
        if (sibling == stop || region.IsEmpty()) {
            return;
        }
        if (sibling->IsShown()) {
            POINT origin{gdi::AddCoordinates(parentOrigin.x, sibling->rect.left),
                         gdi::AddCoordinates(parentOrigin.y, sibling->rect.top)};
            region.Subtract(Offset(RECT{0, 0, sibling->Width(), sibling->Height()}, origin));
        }
    }
}

// What shows of a region (screen coordinates) of the window's rectangle: clipped by the
// ancestors and by the siblings in front of it and of every ancestor. Each ancestor's origin
// is worked out once, for its client area and its children alike.
gdi::Region ShownPart(const Window& window, gdi::Region region) {
    if (!window.IsVisibleOnScreen()) {
        return gdi::Region();
    }
    for (const Window* node = &window; node->parent != nullptr && !region.IsEmpty();
         node = node->parent) {
        const Window& parent = *node->parent;
        const POINT origin = parent.ScreenOrigin();
        region.Intersect(Offset(parent.ClientRect(), origin));
        SubtractShownWindows(region, parent.children, node, origin);
    }
    return region;
}

// What shows of a part of the window's client area (client coordinates), in screen
// coordinates: its own children cover it too.
gdi::Region VisiblePart(const Window& window, gdi::Region client) {
    const POINT origin = window.ScreenOrigin();
    client.Intersect(window.ClientRect());
    client.Offset(origin.x, origin.y);
    gdi::Region region = ShownPart(window, std::move(client));
    SubtractShownWindows(region, window.children, nullptr, origin);
    return region;
}

void ExposeTree(Window& window, const gdi::Region& screen) {
    if (window.HasFrame()) {
        gdi::Region frame = FrameRegion(window);
        frame.Intersect(screen);
        window.frameDirty = window.frameDirty || !frame.IsEmpty();
    }
    gdi::Region shown = VisibleRegion(window);
    shown.Intersect(screen);
    if (!shown.IsEmpty()) {
        POINT origin = window.ScreenOrigin();
        shown.Offset(-origin.x, -origin.y);
        Invalidate(window, shown, Erase::Yes);
    }
    for (Window* child : window.children) {
        if (child->IsShown()) {
            ExposeTree(*child, screen);
        }
    }
}

// The window is shown; hidden children (every page but the one in front) are passed over in
// the loop itself, without a call each.
Window* FindToPaint(Window& window, HWND filter) {
    bool eligible = filter == nullptr || window.handle == filter;
    if (eligible && FrameNeedsDrawing(window)) {
        if (!FrameRegion(window).IsEmpty()) {
            return &window;
        }
        window.frameDirty = false;
        window.barsChanged = false;
    }
    if (eligible && !window.update.IsEmpty()) {
        if (!VisiblePart(window, window.update).IsEmpty()) {
            return &window;
        }
        Validate(window, nullptr);
    }
    HWND childFilter = window.handle == filter ? nullptr : filter;
    for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
        if (!(*it)->IsShown()) {
            continue;
        }
        if (Window* found = FindToPaint(**it, childFilter)) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

RECT ScreenArea(const Window& window) {
    RECT area = FrameOnScreen(window);
    for (const Window* ancestor = window.parent; ancestor != nullptr; ancestor = ancestor->parent) {
        area = gdi::IntersectRects(area, ClientOnScreen(*ancestor));
    }
    return area;
}

gdi::Region VisibleRegion(const Window& window) {
    return VisiblePart(window, gdi::Region(window.ClientRect()));
}

gdi::Region VisibleRegion(const Window& window, const gdi::Region& client) {
    return VisiblePart(window, client);
}

gdi::Region FrameRegion(const Window& window) {
    if (!window.HasFrame()) {
        return gdi::Region();
    }
    gdi::Region region = ShownPart(window, gdi::Region(FrameOnScreen(window)));
    region.Subtract(ClientOnScreen(window));
    return region;
}

void Invalidate(Window& window, const gdi::Region& client, Erase erase) {
    gdi::Region clipped = client;
    clipped.Intersect(window.ClientRect());
    if (clipped.IsEmpty()) {
        return;
    }
    window.update.Union(clipped);
    window.erasePending = window.erasePending || erase == Erase::Yes;
}

void Validate(Window& window, const gdi::Region* client) {
    if (client == nullptr) {
        window.update.Clear();
    } else {
        window.update.Subtract(*client);
    }
    if (window.update.IsEmpty()) {
        window.erasePending = false;
    }
}

void Expose(const gdi::Region& screen) {
    if (!screen.IsEmpty()) {
        ExposeTree(Manager().Desktop(), screen);
    }
}

void Expose(const RECT& screen) {
    Expose(gdi::Region(screen));
}

Window* NextToPaint(HWND filter) {
    Window& desktop = Manager().Desktop();
    return desktop.IsShown() ? FindToPaint(desktop, filter) : nullptr;
}

} // namespace platform::window
