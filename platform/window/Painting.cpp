// Sections: invalidation; WM_PAINT and window device contexts; scrolling.

#include "platform/display/Screen.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/RegionObject.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Invalidation.h"
#include "platform/window/NonClient.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform::window {

namespace {

// Which window each open window DC belongs to.
std::unordered_map<HDC, HWND>& OpenDCs() {
    static std::unordered_map<HDC, HWND> dcs;
    return dcs;
}

// The result is in client coordinates, and a rectangle reaching past the client area is cut to it;
// null stands for the whole area.
gdi::Region ClientRegion(const Window& window, const RECT* rect) {
    gdi::Region region(window.ClientRect());
    if (rect != nullptr) {
        region.Intersect(*rect);
    }
    return region;
}

// The surface DC has its origin at the client's corner while its clip is given in screen
// coordinates. The clip counts as painted as soon as the DC opens, whatever is drawn.
HDC OpenDC(const Window& window, const gdi::Region& screenClip) {
    HDC dc = gdi::CreateSurfaceDC(display::Current().Pixels(), window.ScreenOrigin(), screenClip);
    OpenDCs()[dc] = window.handle;
    Manager().painted.Union(screenClip);
    return dc;
}

void CloseDC(HDC dc) {
    OpenDCs().erase(dc);
    gdi::DestroySurfaceDC(dc);
}

// Sends WM_ERASEBKGND with a DC limited to the region; true when the window erased.
bool EraseBackground(Window& window, const gdi::Region& screenClip) {
    HDC dc = OpenDC(window, screenClip);
    bool erased = Send(window, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0) != 0;
    CloseDC(dc);
    return erased;
}

// The region is shifted by each child's position on the way down: a part starting at x 30 starts
// at 10 for a child whose left is 20.
void InvalidateSubtree(Window& window, const gdi::Region& client, Erase erase) {
    Invalidate(window, client, erase);
    for (Window* child : window.children) {
        gdi::Region childPart = client;
        childPart.Offset(-child->rect.left, -child->rect.top);
        InvalidateSubtree(*child, childPart, erase);
    }
}

void UpdateSubtree(Window& window) {
    UpdateWindow(window.handle);
    // Painting runs window procedures, which may destroy siblings or change the list, so the
    // handles are copied and each is looked up again before use.
    std::vector<HWND> children;
    for (Window* child : window.children) {
        children.push_back(child->handle);
    }
    for (HWND child : children) {
        if (Window* alive = Manager().Find(child)) {
            UpdateSubtree(*alive);
        }
    }
}

int RegionKind(const gdi::Region& region) {
    if (region.IsEmpty()) {
        return NULLREGION;
    }
    return region.Rects().size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Copies the screen pixels of `destination` from `dx, dy` pixels away.
// Each row moves in place, in the order that reads every source row before it is written.
void MovePixels(const gdi::Region& destination, int dx, int dy) {
    gdi::Surface& pixels = display::Current().Pixels();
    for (const RECT& rect : destination.Rects()) {
        const std::size_t bytes =
            static_cast<std::size_t>(rect.right - rect.left) * sizeof(std::uint32_t);
        // The source lies dy rows above and dx columns to the left; memmove is needed because with
        // a dy of 0 the two spans can overlap.
        auto move = [&](int y) {
            std::memmove(pixels.Row(y) + rect.left, pixels.Row(y - dy) + rect.left - dx, bytes);
        };
        // With dy 5, row 20 is read from row 15, so the lower rows go first; upward moves run from
        // the top.
        if (dy > 0) {
            for (int y = rect.bottom - 1; y >= rect.top; --y) {
                move(y);
            }
        } else {
            for (int y = rect.top; y < rect.bottom; ++y) {
                move(y);
            }
        }
    }
}

// The update region inside the scrolled area moves with the pixels.
void ScrollUpdateRegion(Window& window, const gdi::Region& area, int dx, int dy) {
    // With an area of rows 0 to 100 and dy -10, pending rows 40 to 50 become 30 to 40, and
    // whatever leaves the area is dropped. The old position is subtracted before the shifted part
    // is added, or an overlap of the two would be lost.
    gdi::Region inside = window.update;
    inside.Intersect(area);
    if (inside.IsEmpty()) {
        return;
    }
    window.update.Subtract(area);
    inside.Offset(dx, dy);
    inside.Intersect(area);
    window.update.Union(inside);
}

void ScrollChildren(Window& window, const RECT* scroll, int dx, int dy) {
    for (Window* child : window.children) {
        if (scroll != nullptr && gdi::IsEmptyRect(gdi::IntersectRects(child->rect, *scroll))) {
            continue;
        }
        // The child repaints where it lands, and what it leaves repaints too.
        bool shown = child->IsVisibleOnScreen();
        // Gathers the child's area before and after the move, so the first must be taken while
        // rect still holds the old place.
        gdi::Region touched(ScreenArea(*child));
        child->rect = gdi::ShiftRect(child->rect, dx, dy);
        touched.Union(ScreenArea(*child));
        if (shown) {
            Expose(touched);
        }
        Send(*child, WM_MOVE, 0, MAKELPARAM(child->rect.left, child->rect.top));
    }
}

// The background of an update region that asked for erasing, before its owner reads it.
void EraseIfPending(Window& window, const gdi::Region& update) {
    if (window.erasePending && !update.IsEmpty()) {
        // The flag stays set when the window procedure answers 0, so the erasing can be tried
        // again later.
        window.erasePending = !EraseBackground(window, VisibleRegion(window, update));
    }
}

void ReportUpdate(const gdi::Region& invalid, HRGN update, LPRECT updateRect) {
    RECT bounds = invalid.Bounds();
    if (updateRect != nullptr) {
        *updateRect = bounds;
    }
    if (update != nullptr) {
        HRGN box = CreateRectRgnIndirect(&bounds);
        CombineRgn(update, box, nullptr, RGN_COPY);
        DeleteObject(box);
    }
}

} // namespace

} // namespace platform::window

using namespace platform::window;
namespace gdi = platform::gdi;

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
    if (handle == nullptr) {
        Expose(RECT{0, 0, platform::display::kScreenWidth, platform::display::kScreenHeight});
        return TRUE;
    }
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return FALSE;
    }
    Invalidate(*window, ClientRegion(*window, rect), erase ? Erase::Yes : Erase::No);
    return TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return FALSE;
    }
    if (rect == nullptr) {
        Validate(*window, nullptr);
    } else {
        gdi::Region part(*rect);
        Validate(*window, &part);
    }
    return TRUE;
}

BOOL UpdateWindow(HWND handle) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return FALSE;
    }
    // WM_PAINT goes straight to the window procedure, not through the queue. The update region of
    // a window that isn't visible is left as it is.
    if ((!window->update.IsEmpty() || FrameNeedsDrawing(*window)) && window->IsVisibleOnScreen()) {
        Send(*window, WM_PAINT, 0, 0);
    }
    return TRUE;
}

BOOL RedrawWindow(HWND handle, const RECT* rect, HRGN region, UINT flags) {
    Window* window = Lookup(handle == nullptr ? GetDesktopWindow() : handle);
    if (window == nullptr) {
        return FALSE;
    }
    RECT box;
    // A usable region takes the place of the rectangle, but only its bounding box counts.
    if (region != nullptr && GetRgnBox(region, &box) != ERROR) {
        rect = &box;
    }
    gdi::Region part = ClientRegion(*window, rect);
    Erase erase = (flags & RDW_ERASE) != 0 ? Erase::Yes : Erase::No;
    bool allChildren = (flags & RDW_ALLCHILDREN) != 0;
    // Invalidating wins when both flags are set. The immediate update comes last so that it paints
    // what was just invalidated.
    if ((flags & RDW_INVALIDATE) != 0) {
        allChildren ? InvalidateSubtree(*window, part, erase) : Invalidate(*window, part, erase);
    } else if ((flags & RDW_VALIDATE) != 0) {
        Validate(*window, &part);
    }
    if ((flags & RDW_UPDATENOW) != 0) {
        allChildren ? UpdateSubtree(*window) : static_cast<void>(UpdateWindow(window->handle));
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND handle, LPRECT rect, BOOL erase) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return FALSE;
    }
    // A copy, because the erase handler may change the window's update region; the result
    // describes the region as it was on entry.
    gdi::Region update = window->update;
    if (rect != nullptr) {
        *rect = update.Bounds();
    }
    if (erase) {
        EraseIfPending(*window, update);
    }
    return update.IsEmpty() ? FALSE : TRUE;
}

int GetUpdateRgn(HWND handle, HRGN region, BOOL erase) {
    Window* window = Lookup(handle);
    auto* object = gdi::FromHandle<gdi::RegionObject>(region);
    if (window == nullptr || object == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return ERROR;
    }
    object->Value() = window->update;
    if (erase) {
        EraseIfPending(*window, object->Value());
    }
    return gdi::RegionType(object->Value());
}

HDC BeginPaint(HWND handle, LPPAINTSTRUCT paint) {
    Window* window = Lookup(handle);
    if (window == nullptr || paint == nullptr) {
        return nullptr;
    }
    if (FrameNeedsDrawing(*window)) {
        DrawFrame(*window);
    }
    // Bars can be marked changed without having moved; the mark is dropped here even when no frame
    // was drawn.
    window->barsChanged = false;
    // The clip and the erase flag are read before Validate touches the update state. Validating
    // before WM_ERASEBKGND goes out also means that whatever its handler invalidates stays pending
    // for the next paint.
    gdi::Region screenClip = VisibleRegion(*window, window->update);
    bool erase = window->erasePending;
    Validate(*window, nullptr);
    *paint = PAINTSTRUCT{};
    paint->fErase = erase && !EraseBackground(*window, screenClip) ? TRUE : FALSE;
    paint->hdc = OpenDC(*window, screenClip);
    RECT bounds = screenClip.Bounds();
    POINT origin = window->ScreenOrigin();
    if (!screenClip.IsEmpty()) {
        // Screen bounds become client coordinates: a clip starting at x 110 in a client at 100
        // gives 10. With an empty clip the rectangle keeps the zeros set above.
        paint->rcPaint = RECT{bounds.left - origin.x, bounds.top - origin.y,
                              bounds.right - origin.x, bounds.bottom - origin.y};
    }
    return paint->hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* paint) {
    // A DC missing from the table, such as one already closed, gives FALSE; the window handle
    // plays no part.
    if (paint == nullptr || OpenDCs().count(paint->hdc) == 0) {
        return FALSE;
    }
    CloseDC(paint->hdc);
    return TRUE;
}

HDC GetDC(HWND handle) {
    Window* window = Lookup(handle == nullptr ? GetDesktopWindow() : handle);
    if (window == nullptr) {
        return nullptr;
    }
    // The screen DC takes the desktop's full area and skips the VisibleRegion clipping that window
    // DCs get.
    gdi::Region screenClip = handle == nullptr
                                 ? gdi::Region(ScreenArea(*window))
                                 : VisibleRegion(*window, gdi::Region(window->ClientRect()));
    return OpenDC(*window, screenClip);
}

int ReleaseDC(HWND, HDC dc) {
    if (OpenDCs().count(dc) == 0) {
        return 0;
    }
    CloseDC(dc);
    return 1;
}

namespace platform::window {

void CloseWindowDCs(HWND window) {
    // CloseDC erases from the table being walked, so the handles are gathered first.
    std::vector<HDC> open;
    for (const auto& [dc, owner] : OpenDCs()) {
        if (owner == window) {
            open.push_back(dc);
        }
    }
    std::ranges::for_each(open, CloseDC);
}

} // namespace platform::window

HWND WindowFromDC(HDC dc) {
    auto found = OpenDCs().find(dc);
    return found == OpenDCs().end() ? nullptr : found->second;
}

int ScrollWindowEx(HWND handle, int dx, int dy, const RECT* scroll, const RECT* clip, HRGN update,
                   LPRECT updateRect, UINT flags) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return ERROR;
    }
    gdi::Region area = ClientRegion(*window, scroll);
    if (clip != nullptr) {
        area.Intersect(*clip);
    }
    POINT origin = window->ScreenOrigin();
    gdi::Region source = VisibleRegion(*window, area);
    gdi::Region destination = source;
    destination.Offset(dx, dy);
    // Keeps only pixels that lie inside the visible source both before and after the move. For 100
    // visible rows and dy -10, rows -10 to 90 are cut to 0 to 90, and rows 90 to 100 are left to
    // repaint.
    destination.Intersect(source);
    MovePixels(destination, dx, dy);
    Manager().painted.Union(destination);

    // Everything in the area that received no copied pixels is invalid, including parts that
    // aren't visible.
    gdi::Region invalid = area;
    gdi::Region moved = destination;
    moved.Offset(-origin.x, -origin.y);
    invalid.Subtract(moved);
    // Existing damage is shifted before the fresh strip is invalidated; in the other order the
    // strip would move too.
    ScrollUpdateRegion(*window, area, dx, dy);
    if ((flags & SW_SCROLLCHILDREN) != 0) {
        ScrollChildren(*window, scroll, dx, dy);
    }
    if ((flags & SW_INVALIDATE) != 0) {
        Invalidate(*window, invalid, (flags & SW_ERASE) != 0 ? Erase::Yes : Erase::No);
    }
    ReportUpdate(invalid, update, updateRect);
    return RegionKind(invalid);
}
