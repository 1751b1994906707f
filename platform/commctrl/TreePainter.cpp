/*
 * Draws the tree and lets custom draw steer it. OnPaint settles the area, Paint fills it and walks
 * the visible rows from the scroll position, and PaintRow asks about one item before DrawItem puts
 * down its lines, button, image, label and focus. One NMTVCUSTOMDRAW for each row carries colours
 * and state bits from the handler to the drawing. Handlers run in the middle of the walk, so items
 * are looked up again by handle after they return.
 */
#include "platform/commctrl/ControlData.h"
#include "platform/commctrl/ImageListDraw.h"
#include "platform/commctrl/TreeControl.h"

#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::commctrl {

namespace {

constexpr int kLabelMargin = 2;
constexpr int kButtonSize = 9;

void FillWith(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

void Line(HDC dc, int x1, int y1, int x2, int y2) {
    MoveToEx(dc, x1, y1, nullptr);
    LineTo(dc, x2, y2);
}

void DrawButton(HDC dc, int centreX, int centreY, bool expanded) {
    int half = kButtonSize / 2;
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    // Rectangle and LineTo leave out their end, hence the + 1 here and the + 3 below: with the
    // centre at 20 the box covers 16 to 24 and the sign 18 to 22. The outline is drawn with the
    // pen the caller has selected.
    Rectangle(dc, centreX - half, centreY - half, centreX + half + 1, centreY + half + 1);
    SelectObject(dc, previousBrush);
    HPEN sign = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT));
    HGDIOBJ previousPen = SelectObject(dc, sign);
    Line(dc, centreX - 2, centreY, centreX + 3, centreY);
    if (!expanded) {
        Line(dc, centreX, centreY - 2, centreX, centreY + 3);
    }
    SelectObject(dc, previousPen);
    DeleteObject(sign);
}

} // namespace

LRESULT TreeControl::CustomDraw(NMTVCUSTOMDRAW& draw, DWORD stage) {
    draw.nmcd.dwDrawStage = stage;
    return NotifyParent(window_, draw.nmcd.hdr, NM_CUSTOMDRAW);
}

void TreeControl::OnPaint(HDC given) {
    if (given != nullptr) {
        // A DC handed in is painted where its clip box lies, the whole client at most.
        RECT client{};
        GetClientRect(window_, &client);
        RECT box{};
        if (GetClipBox(given, &box) != ERROR) {
            client = RECT{std::max(client.left, box.left), std::max(client.top, box.top),
                          std::min(client.right, box.right), std::min(client.bottom, box.bottom)};
        }
        // A clip box that misses the client leaves an empty or inverted rectangle, and nothing is
        // painted.
        if (client.right > client.left && client.bottom > client.top) {
            Paint(given, client);
        }
        return;
    }
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window_, &paint);
    // A paint that only redraws the frame (the scroll bar) has nothing for the rows.
    const RECT& area = paint.rcPaint;
    if (area.right > area.left && area.bottom > area.top) {
        Paint(dc, area);
    }
    EndPaint(window_, &paint);
}

// Only the rows that meet the painted area and the DC's clip are drawn and reported.
void TreeControl::Paint(HDC dc, const RECT& area) {
    HGDIOBJ previousFont = SelectObject(dc, Font());
    FillWith(dc, area, BackColour());
    NMTVCUSTOMDRAW draw{};
    draw.nmcd.hdc = dc;
    GetClientRect(window_, &draw.nmcd.rc);
    // This answer governs the whole paint: CDRF_SKIPDEFAULT drops the rows, CDRF_NOTIFYITEMDRAW
    // makes PaintRow report its item, and CDRF_NOTIFYPOSTPAINT asks for the closing stage.
    DWORD answer = static_cast<DWORD>(CustomDraw(draw, CDDS_PREPAINT));
    if ((answer & CDRF_SKIPDEFAULT) == 0 && area.bottom > area.top) {
        int height = ItemHeight();
        // The last pixel line inside the area is bottom - 1. With rows 16 high, topRow_ at 5 and
        // an area from 20 to 48, rows 6 and 7 are walked; bottom / height would add row 8.
        int last = topRow_ + (area.bottom - 1) / height;
        int row = topRow_ + std::max(0, static_cast<int>(area.top)) / height;
        for (TreeItem* item = items_.ItemAtRow(row); item != nullptr && row <= last; ++row) {
            HTREEITEM handle = item->handle;
            RECT rowRect = RowRect(row);
            if (RectVisible(dc, &rowRect)) {
                PaintRow(dc, *item, row, answer);
            }
            // A handler of the item's notifications may have changed the tree.
            item = items_.Find(handle);
            // An item that was deleted meanwhile ends the walk, as there is no place left to go on
            // from.
            item = item != nullptr ? items_.NextVisible(*item) : nullptr;
        }
    }
    if ((answer & CDRF_NOTIFYPOSTPAINT) != 0) {
        // The prepaint handler could write to the record, so the rectangle is read afresh.
        GetClientRect(window_, &draw.nmcd.rc);
        CustomDraw(draw, CDDS_POSTPAINT);
    }
    SelectObject(dc, previousFont);
}

void TreeControl::PaintRow(HDC dc, TreeItem& item, int row, DWORD prePaintAnswer) {
    bool selected = (item.state & TVIS_SELECTED) != 0 && ShowsSelection();
    COLORREF selectedText = GetSysColor(COLOR_HIGHLIGHTTEXT);
    COLORREF selectedBack = GetSysColor(COLOR_HIGHLIGHT);
    NMTVCUSTOMDRAW draw{};
    draw.nmcd.hdc = dc;
    draw.nmcd.rc = RowRect(row);
    draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(item.handle);
    draw.nmcd.uItemState =
        (selected ? CDIS_SELECTED : 0) | (&item == caret_ && focused_ ? CDIS_FOCUS : 0);
    draw.nmcd.lItemlParam = item.lParam;
    draw.clrText = selected ? selectedText : TextColour();
    draw.clrTextBk = selected ? selectedBack : BackColour();
    draw.iLevel = item.level;
    HTREEITEM handle = item.handle;
    DWORD answer = CDRF_DODEFAULT;
    if ((prePaintAnswer & CDRF_NOTIFYITEMDRAW) != 0) {
        answer = static_cast<DWORD>(CustomDraw(draw, CDDS_ITEMPREPAINT));
    }
    // The reference may no longer be valid once the handler has run; from here on the item is
    // reached through this lookup.
    const TreeItem* drawn = items_.Find(handle);
    if (drawn == nullptr) {
        return;
    }
    // A handler that clears the selected state without choosing colours gets a plain item.
    bool unselected = selected && (draw.nmcd.uItemState & CDIS_SELECTED) == 0;
    // If the handler changed either colour, both stay as it left them.
    if (unselected && draw.clrText == selectedText && draw.clrTextBk == selectedBack) {
        draw.clrText = TextColour();
        draw.clrTextBk = BackColour();
    }
    if ((answer & CDRF_SKIPDEFAULT) == 0) {
        DrawItem(dc, *drawn, row, draw, (answer & CDRF_NEWFONT) != 0);
    }
    // CDRF_NEWFONT means that the handler selected a font of its own into the DC. The tree's font
    // goes back before the next row is drawn.
    if ((answer & CDRF_NEWFONT) != 0) {
        SelectObject(dc, Font());
    }
    if ((answer & CDRF_NOTIFYPOSTPAINT) != 0) {
        draw.nmcd.rc = RowRect(row);
        CustomDraw(draw, CDDS_ITEMPOSTPAINT);
    }
}

void TreeControl::DrawItem(HDC dc, const TreeItem& item, int row, const NMTVCUSTOMDRAW& draw,
                           bool newFont) {
    RECT rowRect = RowRect(row);
    if ((Style() & (TVS_HASLINES | TVS_HASBUTTONS)) != 0) {
        DrawLinesAndButton(dc, item, rowRect);
    }
    // Taken from the record and not from item.state, so a handler that clears CDIS_SELECTED also
    // gets the unselected image.
    bool selected = (draw.nmcd.uItemState & CDIS_SELECTED) != 0;
    DrawItemImage(dc, item, rowRect, selected);
    // With a font of the handler's the label is measured in that font.
    RECT label = newFont ? RowRect(row) : LabelRect(item, row);
    if (newFont) {
        SIZE size{};
        GetTextExtentPoint32W(dc, item.text.c_str(), static_cast<int>(item.text.size()), &size);
        label.left = ItemLeft(item) + ImageWidth();
        // The margin lies on both sides of the text: an extent of 50 gives a label 54 wide.
        label.right = label.left + size.cx + 2 * kLabelMargin;
    }
    // Paint has already filled the area with BackColour(), so an unselected label in that colour
    // needs no fill.
    if (selected || draw.clrTextBk != BackColour()) {
        FillWith(dc, label, draw.clrTextBk);
    }
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, draw.clrText);
    RECT text{label.left + kLabelMargin, label.top, label.right, label.bottom};
    if (RectVisible(dc, &text)) {
        DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_LEFT);
    }
    if ((draw.nmcd.uItemState & CDIS_FOCUS) != 0) {
        DrawFocusRect(dc, &label);
    }
}

void TreeControl::DrawLinesAndButton(HDC dc, const TreeItem& item, const RECT& rowRect) {
    int left = ItemLeft(item);
    // An item at the left edge has no indent column that could hold lines or a button.
    if (left <= 0) {
        return;
    }
    DWORD style = Style();
    // The middle of the indent column before the item: with ItemLeft at 38 and indent_ at 19 the
    // line stands at 29.
    int centreX = left - indent_ / 2;
    int centreY = (rowRect.top + rowRect.bottom) / 2;
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    if ((style & TVS_HASLINES) != 0) {
        bool first = item.parent == items_.Root() && item.index == 0;
        // The first root item has nothing above it, so its line starts at the centre. A last
        // sibling's line stops there, with + 1 because LineTo leaves out the end point.
        Line(dc, centreX, first ? centreY : rowRect.top, centreX,
             TreeItems::NextSibling(item) != nullptr ? rowRect.bottom : centreY + 1);
        Line(dc, centreX, centreY, left, centreY);
        // The lines of the ancestors that have more siblings below pass through this row.
        for (const TreeItem* at = item.parent; at != items_.Root(); at = at->parent) {
            int x = ItemLeft(*at) - indent_ / 2;
            if (ItemLeft(*at) > 0 && TreeItems::NextSibling(*at) != nullptr) {
                Line(dc, x, rowRect.top, x, rowRect.bottom);
            }
        }
    }
    // The button comes after the lines, so that its white box covers the place where they meet.
    if ((style & TVS_HASBUTTONS) != 0 && item.HasChildren()) {
        DrawButton(dc, centreX, centreY, item.IsExpanded());
    }
    SelectObject(dc, previousPen);
    DeleteObject(pen);
}

void TreeControl::DrawItemImage(HDC dc, const TreeItem& item, const RECT& rowRect, bool selected) {
    int width = 0;
    int height = 0;
    if (normalImages_ == nullptr || !ImageList_GetIconSize(normalImages_, &width, &height)) {
        return;
    }
    // An image higher than the row sticks out evenly: 20 in a row of 16 starts 2 pixels above it.
    int top = rowRect.top + (rowRect.bottom - rowRect.top - height) / 2;
    ImageList_Draw(normalImages_, selected ? item.selectedImage : item.image, dc, ItemLeft(item),
                   top, ILD_TRANSPARENT);
}

} // namespace platform::commctrl
