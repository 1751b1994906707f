// The tab strip's painting: always the whole strip, into an off-screen bitmap, with the
// parent asked through NM_CUSTOMDRAW whether it draws the strip or its tabs itself.
#include "shell/controls/SPVTabCtrl.h"

#include "shell/controls/Rects.h"

using shell::controls::Height;
using shell::controls::Intersects;
using shell::controls::Offset;
using shell::controls::Width;

namespace {

constexpr DWORD kItemPrePaint = CDDS_ITEMPREPAINT;
constexpr DWORD kItemPostPaint = CDDS_ITEMPOSTPAINT;
constexpr UINT kSelectedState = 0x1;
// A tab whose page has an alarm to answer.
constexpr COLORREF kLitColour = RGB(204, 32, 32);
constexpr COLORREF kLitTextColour = RGB(255, 255, 255);

// Draws a line with a pen of one colour.
void Line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1) {
    // LineTo leaves out the end point, so callers pass one pixel beyond the last they want. The
    // pen is deselected before it is deleted, since GDI does not delete an object still selected
    // into a device context.
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

} // namespace

// The strip paints all of itself at once; a partial update becomes a whole one.
bool CSPVTabCtrl::BeforePaint() {
    RECT update{};
    // Returning false skips BeginPaint, so the update region stays pending and WM_PAINT comes
    // again, now for the whole strip. Only the left and top are tested: an update that starts at
    // 0, 0 is painted as it is.
    if (GetUpdateRect(Window(), &update, FALSE) && (update.left != 0 || update.top != 0)) {
        InvalidateRect(Window(), nullptr, FALSE);
        return false;
    }
    return true;
}

// Fills the record for the whole-strip stage. The same record then serves every stage of one
// paint, so colours or fonts the parent changes in it apply to the drawing that follows. The
// header is completed when the record is sent.
NMSPVTABCUSTOMDRAW CSPVTabCtrl::CustomDrawRecord(HDC dc, const RECT& client) const {
    NMSPVTABCUSTOMDRAW draw{};
    draw.drawStage = CDDS_PREPAINT;
    draw.hdc = dc;
    draw.rc = client;
    draw.normalFont = normalFont_;
    draw.selectedFont = selectedFont_;
    draw.backgroundBrush = backgroundBrush_;
    draw.inactiveTextColour = inactiveTextColour_;
    draw.textColour = GetSysColor(COLOR_BTNTEXT);
    draw.tabColour = GetSysColor(COLOR_BTNFACE);
    draw.selectedTabColour = GetSysColor(COLOR_BTNFACE);
    draw.shadowColour = GetSysColor(COLOR_BTNSHADOW);
    draw.highlightColour = GetSysColor(COLOR_BTNHIGHLIGHT);
    draw.selectedTextColour = GetSysColor(COLOR_BTNTEXT);
    draw.hotColour = GetSysColor(COLOR_HIGHLIGHT);
    draw.hotTextColour = GetSysColor(COLOR_HIGHLIGHT);
    return draw;
}

void CSPVTabCtrl::Draw(HDC dc, HDC, const RECT& client, const RECT&) {
    NMSPVTABCUSTOMDRAW draw = CustomDrawRecord(dc, client);
    // The header is the record's first member, so its address also gives the parent the rest of
    // the record.
    LRESULT answer = NotifyParent(NM_CUSTOMDRAW, draw.hdr);
    bool drawDefault = (answer & CDRF_SKIPDEFAULT) == 0;
    if (drawDefault) {
        HGDIOBJ previous = SelectObject(dc, backgroundBrush_);
        PatBlt(dc, 0, 0, Width(client), Height(client), PATCOPY);
        SelectObject(dc, previous);
        SetTextColor(dc, draw.textColour);
        SetBkMode(dc, TRANSPARENT);
    }
    // CDRF_DODEFAULT is 0 and so cannot be tested as a bit. CDRF_SKIPDEFAULT together with
    // CDRF_NOTIFYITEMDRAW leaves out the background and buttons but still offers each tab in view
    // to the parent.
    if (answer == CDRF_DODEFAULT || (answer & CDRF_NOTIFYITEMDRAW) != 0) {
        DrawTabs(dc, draw, answer);
    }
    if (drawDefault) {
        DrawButtons(dc);
    }
    if ((answer & CDRF_NOTIFYPOSTPAINT) != 0) {
        draw.drawStage = CDDS_POSTPAINT;
        // Drawing the tabs has overwritten rc with a tab's rectangle, so the client area is put
        // back.
        draw.rc = client;
        NotifyParent(NM_CUSTOMDRAW, draw.hdr);
    }
}

// Every tab but the selected one, then the selected one on top of its neighbours.
void CSPVTabCtrl::DrawTabs(HDC dc, NMSPVTABCUSTOMDRAW& draw, LRESULT answer) {
    // The clip cuts off tabs that are partly scrolled out. It must be undone before returning,
    // because the buttons lie outside tabArea_ and are drawn next.
    int saved = SaveDC(dc);
    if (IsScrolling()) {
        IntersectClipRect(dc, tabArea_.left, tabArea_.top, tabArea_.right, tabArea_.bottom);
    }
    bool perItem = (answer & CDRF_NOTIFYITEMDRAW) != 0;
    for (int i = 0; i < GetItemCount(); ++i) {
        if (i != selection_) {
            DrawTab(dc, draw, i, perItem);
        }
    }
    if (selection_ >= 0) {
        DrawTab(dc, draw, selection_, perItem);
    }
    RestoreDC(dc, saved);
}

void CSPVTabCtrl::DrawTab(HDC dc, NMSPVTABCUSTOMDRAW& draw, int index, bool perItem) {
    RECT shown = Offset(items_[index]->GetRect(), offset_, 0);
    // A tab scrolled wholly out of view is skipped before the parent is asked, so it causes no
    // item notifications.
    if (!Intersects(shown, tabArea_)) {
        return;
    }
    draw.rc = shown;
    draw.itemSpec = static_cast<DWORD_PTR>(index);
    draw.itemState = index == selection_ ? kSelectedState : 0;
    // Without item notifications the tab is drawn directly from the record, with whatever fonts
    // and colours the parent left there.
    if (!perItem) {
        DrawDefaultTab(dc, draw, index);
        return;
    }
    draw.drawStage = kItemPrePaint;
    LRESULT answer = NotifyParent(NM_CUSTOMDRAW, draw.hdr);
    if ((answer & CDRF_SKIPDEFAULT) == 0) {
        DrawDefaultTab(dc, draw, index);
    }
    // This is independent of CDRF_SKIPDEFAULT: a parent that drew the tab itself can still ask for
    // the later stage.
    if ((answer & CDRF_NOTIFYPOSTPAINT) != 0) {
        draw.drawStage = kItemPostPaint;
        NotifyParent(NM_CUSTOMDRAW, draw.hdr);
    }
}

// The selected tab stands out as a raised box open towards the page below; the others show
// their text in the inactive colour, with a separator between neighbours.
void CSPVTabCtrl::DrawDefaultTab(HDC dc, const NMSPVTABCUSTOMDRAW& draw, int index) {
    const RECT& rect = draw.rc;
    bool selected = (draw.itemState & kSelectedState) != 0;
    bool lit = items_[index]->IsLit();
    // Lit wins over selected for the box and the text colour, while the font still follows the
    // selection. The box reaches rect.bottom and gets no bottom line.
    if (lit) {
        RECT box{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom};
        HBRUSH alarm = CreateSolidBrush(kLitColour);
        FillRect(dc, &box, alarm);
        DeleteObject(alarm);
    } else if (selected) {
        RECT box{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom};
        HBRUSH face = CreateSolidBrush(draw.selectedTabColour);
        FillRect(dc, &box, face);
        DeleteObject(face);
        Line(dc, draw.highlightColour, box.left, box.bottom - 1, box.left, box.top);
        Line(dc, draw.highlightColour, box.left, box.top, box.right - 1, box.top);
        Line(dc, draw.textColour, box.right - 1, box.top, box.right - 1, box.bottom);
    } else if (index + 1 != selection_ && index + 1 < GetItemCount()) {
        Line(dc, draw.shadowColour, rect.right - 1, rect.top + 4, rect.right - 1, rect.bottom - 4);
    }
    const CSPVTabItem& item = *items_[index];
    // The text starts after the same gap, inset and picture room that NaturalTabPositions counted;
    // a change to one needs the same change in the other.
    int left = rect.left + gap_ + textInset_;
    // A positive room means that the list exists and the index is within it, so the picture can be
    // drawn without further checks.
    if (int room = ImageRoom(item); room > 0) {
        int width = 0;
        int height = 0;
        ImageList_GetIconSize(images_, &width, &height);
        int top = (rect.top + rect.bottom + textOffset_ - height) / 2;
        ImageList_Draw(images_, item.GetImage(), dc, left, top, ILD_TRANSPARENT);
        left += room;
    }
    const String& text = item.GetText();
    if (text.IsEmpty()) {
        return;
    }
    HGDIOBJ previousFont = SelectObject(dc, selected ? draw.selectedFont : draw.normalFont);
    COLORREF previousColour = SetTextColor(dc, lit        ? kLitTextColour
                                               : selected ? draw.selectedTextColour
                                                          : draw.inactiveTextColour);
    // The rectangle ends at the tab's right edge, and DrawTextW clips to it, so a text in a
    // squeezed tab is cut there instead of running into the next tab.
    RECT textRect{left, rect.top + textOffset_, rect.right, rect.bottom + textOffset_};
    DrawTextW(dc, text.GetBuffer(), text.Length(), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SetTextColor(dc, previousColour);
    SelectObject(dc, previousFont);
}

void CSPVTabCtrl::DrawButtons(HDC dc) {
    if (!shell::controls::IsEmpty(closeButton_)) {
        DrawClose(dc, closeButton_);
    }
    // PlaceButtons sets both arrows together, so testing one is enough.
    if (!shell::controls::IsEmpty(nextButton_)) {
        DrawArrow(dc, nextButton_, Direction::Later);
        DrawArrow(dc, previousButton_, Direction::Earlier);
    }
}

// A pressed button under the pen sits one pixel lower-right in a sunken edge.
void CSPVTabCtrl::DrawButtonEdge(HDC dc, Part part, const RECT& button) {
    if (Pressed() == part && UnderPen() == part) {
        RECT edge = button;
        DrawEdge(dc, &edge, BDR_SUNKENOUTER, BF_RECT);
    }
}

void CSPVTabCtrl::DrawArrow(HDC dc, const RECT& button, Direction direction) {
    Part part = direction == Direction::Later ? Next : Previous;
    DrawButtonEdge(dc, part, button);
    int shift = Pressed() == part && UnderPen() == part ? 1 : 0;
    RECT r = Offset(button, shift, shift);
    int middle = (r.top + r.bottom) / 2;
    // For a button at 0, 0 the later arrow has corners (5, 3), (5, 11) and (9, 7), and the earlier
    // arrow mirrors it.
    POINT corners[3];
    if (direction == Direction::Later) {
        corners[0] = {r.left + 5, r.top + 3};
        corners[1] = {r.left + 5, r.bottom - 4};
        corners[2] = {r.right - 6, middle};
    } else {
        corners[0] = {r.right - 6, r.top + 3};
        corners[1] = {r.right - 6, r.bottom - 4};
        corners[2] = {r.left + 5, middle};
    }
    HPEN pen = CreatePen(PS_SOLID, 1, inactiveTextColour_);
    // A filled arrow means that there is more to scroll to that way; a hollow one marks the end.
    // The null brush is a stock object, which the DeleteObject below does no harm to.
    HBRUSH fill = CanScroll(direction) ? CreateSolidBrush(inactiveTextColour_)
                                       : reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HGDIOBJ previousPen = SelectObject(dc, pen);
    HGDIOBJ previousBrush = SelectObject(dc, fill);
    Polygon(dc, corners, 3);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(fill);
    DeleteObject(pen);
}

// A cross of doubled lines, 3 to 5 pixels in from the button's corners.
void CSPVTabCtrl::DrawClose(HDC dc, const RECT& button) {
    DrawButtonEdge(dc, Close, button);
    int shift = Pressed() == Close && UnderPen() == Close ? 1 : 0;
    RECT r = Offset(button, shift, shift);
    // The second pass repeats both strokes one pixel to the right. As LineTo omits its end point,
    // in a button at 0, 0 both strokes of the first pass cover columns 3 to 10, although their end
    // coordinates differ.
    for (int doubled = 0; doubled < 2; ++doubled) {
        Line(dc, inactiveTextColour_, r.left + 3 + doubled, r.top + 3, r.right - 4 + doubled,
             r.bottom - 4);
        Line(dc, inactiveTextColour_, r.right - 5 + doubled, r.top + 3, r.left + 2 + doubled,
             r.bottom - 4);
    }
}
