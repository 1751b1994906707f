/*
 * Works out how a window's frame divides into border, scroll bars and client area, and draws that
 * frame. LayoutFrame derives the rectangles from the window's size, its styles and the system's
 * bar width; FitFrame turns them into the window's inset, UpdateFrame adds repainting and WM_SIZE,
 * and DrawFrame lays the same rectangles out again when it draws. The frameDirty and barsChanged
 * flags carry the need to draw from one step to the next.
 */
#include "platform/window/NonClient.h"

#include "platform/display/Screen.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Invalidation.h"
#include "platform/window/ScrollBars.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

namespace platform::window {

namespace {

int EdgeWidth(const Window& window) {
    if ((window.exStyle & WS_EX_CLIENTEDGE) != 0) {
        return 2;
    }
    // WS_CAPTION contains the WS_BORDER bit along with WS_DLGFRAME, so only a border without the
    // dialog frame passes; a captioned window gets no edge from this test.
    bool border = (window.style & WS_CAPTION) == WS_BORDER;
    return border || (window.exStyle & WS_EX_STATICEDGE) != 0 ? 1 : 0;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void DrawBorder(HDC dc, const Window& window, int edge) {
    RECT outer{0, 0, window.Width(), window.Height()};
    if ((window.exStyle & WS_EX_CLIENTEDGE) != 0) {
        DrawEdge(dc, &outer, EDGE_SUNKEN, BF_RECT);
    } else if ((window.exStyle & WS_EX_STATICEDGE) != 0) {
        DrawEdge(dc, &outer, BDR_SUNKENOUTER, BF_RECT);
    } else if (edge > 0) {
        HBRUSH frame = GetSysColorBrush(COLOR_WINDOWFRAME);
        RECT sides[] = {{0, 0, outer.right, 1},
                        {0, outer.bottom - 1, outer.right, outer.bottom},
                        {0, 0, 1, outer.bottom},
                        {outer.right - 1, 0, outer.right, outer.bottom}};
        for (const RECT& side : sides) {
            FillRect(dc, &side, frame);
        }
    }
}

} // namespace

FrameLayout LayoutFrame(const Window& window) {
    FrameLayout layout;
    layout.edge = EdgeWidth(window);
    int bar = GetSystemMetrics(SM_CXVSCROLL);
    int right = window.Width() - layout.edge;
    int bottom = window.Height() - layout.edge;
    int clientRight = (window.style & WS_VSCROLL) != 0 ? right - bar : right;
    int clientBottom = (window.style & WS_HSCROLL) != 0 ? bottom - bar : bottom;
    // The max calls keep the client rectangle from turning inside out when the window is smaller
    // than its edges and bars; it then has zero width or height.
    layout.client = RECT{layout.edge, layout.edge, std::max(layout.edge, clientRight),
                         std::max(layout.edge, clientBottom)};
    if ((window.style & WS_VSCROLL) != 0) {
        layout.vertical = RECT{layout.client.right, layout.edge, right, layout.client.bottom};
    }
    if ((window.style & WS_HSCROLL) != 0) {
        layout.horizontal = RECT{layout.edge, layout.client.bottom, layout.client.right, bottom};
    }
    return layout;
}

void FitFrame(Window& window) {
    FrameLayout layout = LayoutFrame(window);
    // The inset holds margins, not coordinates: a window 100 wide with an edge of 1 and a 13-pixel
    // vertical bar has its client end at 86, so the right inset is 14.
    window.inset = RECT{layout.client.left, layout.client.top, window.Width() - layout.client.right,
                        window.Height() - layout.client.bottom};
}

void UpdateFrame(Window& window) {
    // Both must be read before FitFrame overwrites the inset.
    RECT before = window.ClientRect();
    RECT insetBefore = window.inset;
    FitFrame(window);
    if (SameRect(insetBefore, window.inset)) {
        return;
    }
    window.frameDirty = window.HasFrame();
    if (window.IsVisibleOnScreen()) {
        Expose(ScreenArea(window));
    }
    if (!SameRect(before, window.ClientRect())) {
        Send(window, WM_SIZE, SIZE_RESTORED,
             MAKELPARAM(window.ClientWidth(), window.ClientHeight()));
    }
}

bool FrameNeedsDrawing(const Window& window) {
    return window.frameDirty || (window.barsChanged && BarsMoved(window));
}

void DrawFrame(Window& window) {
    // Cleared before the early return, so a frame with nothing on the screen isn't asked for again
    // until something marks it.
    window.frameDirty = false;
    window.barsChanged = false;
    gdi::Region clip = FrameRegion(window);
    if (clip.IsEmpty()) {
        return;
    }
    HDC dc = gdi::CreateSurfaceDC(display::Current().Pixels(), window.FrameOrigin(), clip);
    Manager().painted.Union(clip);
    FrameLayout layout = LayoutFrame(window);
    DrawBorder(dc, window, layout.edge);
    DrawScrollBars(dc, window, layout);
    gdi::DestroySurfaceDC(dc);
}

} // namespace platform::window
