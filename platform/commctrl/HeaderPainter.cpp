/*
 * Paints the header from the item list, the display order and the pen state, changing none of
 * them. OnPaint finds the device context, Paint fills the background and walks order_, and
 * PaintItem draws one item in the rectangle that GetItemRect computes. An item draws its edge
 * first, then either leaves its contents to the parent or draws bitmap and text itself.
 */
#include "platform/commctrl/HeaderControl.h"
#include "platform/commctrl/WindowRecords.h"

#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::commctrl {

namespace {

// Space between an item's edge and its contents, and between its bitmap and its text.
constexpr int kContentMargin = 3;

// Maps the justification bits of an item format to the matching DrawTextW flag, with left as the
// fallback.
UINT Justification(int format) {
    switch (format & HDF_JUSTIFYMASK) {
    case HDF_CENTER:
        return DT_CENTER;
    case HDF_RIGHT:
        return DT_RIGHT;
    default:
        return DT_LEFT;
    }
}

// Draws the bitmap at the left of the area, centred vertically; returns its width.
int DrawBitmap(HDC dc, HBITMAP bitmap, const RECT& area) {
    BITMAP description{};
    // A handle that GetObjectW cannot describe draws nothing and takes no width.
    if (GetObjectW(bitmap, sizeof(description), &description) == 0) {
        return 0;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap);
    int width = std::min<int>(description.bmWidth, area.right - area.left);
    // A bitmap taller than the area gets a top above it, and the clip region set by PaintItem cuts
    // off the excess.
    int top = area.top + (area.bottom - area.top - description.bmHeight) / 2;
    BitBlt(dc, area.left, top, width, description.bmHeight, source, 0, 0, SRCCOPY);
    // The bitmap must leave the memory context before that is deleted, as a bitmap can be selected
    // into only one context at a time.
    SelectObject(source, previous);
    DeleteDC(source);
    return description.bmWidth;
}

} // namespace

void HeaderControl::OnPaint(HDC given) {
    // A context handed in with the message is painted on directly. Otherwise BeginPaint and
    // EndPaint are needed, because they validate the update region; without them WM_PAINT would
    // keep coming.
    if (given != nullptr) {
        Paint(given);
        return;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    Paint(dc);
    EndPaint(window_, &paint);
}

void HeaderControl::Paint(HDC dc) {
    RECT client{};
    GetClientRect(window_, &client);
    // Filling the whole client area also covers the space to the right of the last item.
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ previousFont = SelectObject(dc, Font());
    for (int index : order_) {
        RECT rect{};
        GetItemRect(index, &rect);
        PaintItem(dc, index, rect);
    }
    SelectObject(dc, previousFont);
}

void HeaderControl::PaintItem(HDC dc, int index, const RECT& rect) {
    const HeaderColumn& column = columns_[static_cast<std::size_t>(index)];
    RECT edge = rect;
    // Only Pen::Pressed sinks the edge, so an item rises again once its press turns into a drag.
    bool pressed = pen_ == Pen::Pressed && penItem_ == index;
    DrawEdge(dc, &edge, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    if ((column.format & HDF_OWNERDRAW) != 0) {
        DRAWITEMSTRUCT draw{ODT_HEADER,
                            static_cast<UINT>(GetDlgCtrlID(window_)),
                            static_cast<UINT>(index),
                            ODA_DRAWENTIRE,
                            pressed ? static_cast<UINT>(ODS_SELECTED) : 0U,
                            window_,
                            dc,
                            rect,
                            static_cast<ULONG_PTR>(column.lParam)};
        // The parent draws the contents inside the edge already drawn, and finds the item's lParam
        // in the item data.
        SendMessageW(GetParent(window_), WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
        return;
    }
    // Saving the context lets RestoreDC undo the clip region, text colour and background mode
    // together, so they do not leak into the next item.
    int saved = SaveDC(dc);
    IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    RECT content{rect.left + kContentMargin, rect.top, rect.right - kContentMargin, rect.bottom};
    if ((column.format & HDF_BITMAP) != 0 && column.bitmap != nullptr) {
        // The text starts after the bitmap and one more margin: in an item at 0, a bitmap 16 wide
        // puts the text at 3 + 16 + 3 = 22.
        content.left += DrawBitmap(dc, column.bitmap, content) + kContentMargin;
    }
    // An item that names no kind of content shows its text.
    bool showsText =
        (column.format & HDF_STRING) != 0 || (column.format & (HDF_BITMAP | HDF_OWNERDRAW)) == 0;
    if (showsText) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        DrawTextW(dc, column.text.c_str(), static_cast<int>(column.text.size()), &content,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | Justification(column.format));
    }
    RestoreDC(dc, saved);
}

} // namespace platform::commctrl
