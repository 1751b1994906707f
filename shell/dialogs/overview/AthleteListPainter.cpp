// The overview list's layout and painting: a header band, then rows of four cells side by
// side, with a thin scroll mark at the right edge while not every row fits.
#include "shell/dialogs/overview/AthleteList.h"

#include "shell/controls/Rects.h"

#include <algorithm>

namespace {

// The left edge of each cell; the split cell runs to the right edge.
constexpr int kCellLeft[CAthleteList::CellCount] = {0, 13, 58, 115};
constexpr int kMarkInset = 3;
constexpr int kTextInset = 2;
constexpr int kScrollMarkWidth = 2;

constexpr COLORREF kRowColour = RGB(255, 255, 255);
constexpr COLORREF kRuleColour = RGB(214, 224, 228);
constexpr COLORREF kHeaderColour = RGB(90, 142, 156);
constexpr COLORREF kHeaderText = RGB(255, 255, 255);
constexpr COLORREF kNameText = RGB(0, 0, 0);
constexpr COLORREF kSplitText = RGB(84, 92, 100);
constexpr COLORREF kScrollMark = RGB(120, 130, 140);

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

} // namespace

RECT CAthleteList::CellRect(int row, Cell cell) const {
    RECT client{};
    GetClientRect(Window(), &client);
    int top = kHeaderHeight + (row - first_) * kRowHeight;
    int right = cell + 1 < CellCount ? kCellLeft[cell + 1] : static_cast<int>(client.right);
    return RECT{kCellLeft[cell], top, right, top + kRowHeight};
}

RECT CAthleteList::HeaderCellRect(Cell cell) const {
    RECT rect = CellRect(first_, cell);
    rect.top = 0;
    rect.bottom = kHeaderHeight;
    return rect;
}

int CAthleteList::TextWidth(const String& text, bool header) const {
    HDC dc = GetDC(Window());
    HGDIOBJ previous = SelectObject(dc, header ? headerFont_ : rowFont_);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.GetBuffer(), text.Length(), &size);
    SelectObject(dc, previous);
    ReleaseDC(Window(), dc);
    return size.cx;
}

void CAthleteList::Draw(HDC dc, HDC, const RECT& client, const RECT& update) {
    SetBkMode(dc, TRANSPARENT);
    if (update.top < kHeaderHeight) {
        DrawHeader(dc);
    }
    int last = first_ + RowsThatFit();
    for (int row = first_; row <= last; ++row) {
        RECT rect = CellRect(row, Mark);
        rect.right = client.right;
        if (shell::controls::Intersects(rect, update)) {
            DrawRow(dc, row, update);
        }
    }
}

void CAthleteList::DrawHeader(HDC dc) {
    RECT band = HeaderCellRect(Mark);
    band.right = HeaderCellRect(Split).right;
    Fill(dc, band, kHeaderColour);
    HGDIOBJ previous = SelectObject(dc, headerFont_);
    SetTextColor(dc, kHeaderText);
    DrawText(dc, header_[Name], HeaderCellRect(Name), DT_LEFT);
    DrawText(dc, header_[Time], HeaderCellRect(Time), DT_RIGHT);
    DrawText(dc, header_[Split], HeaderCellRect(Split), DT_RIGHT);
    SelectObject(dc, previous);
}

// Each cell that the update reaches is drawn whole; a row below the last athlete is drawn
// empty, so that the list's background ends clean.
void CAthleteList::DrawRow(HDC dc, int row, const RECT& update) {
    bool selected = row == selected_;
    bool athlete = row < static_cast<int>(rows_.size());
    COLORREF text = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : kNameText;
    HGDIOBJ previous = SelectObject(dc, rowFont_);
    for (int cell = Mark; cell < CellCount; ++cell) {
        RECT rect = CellRect(row, static_cast<Cell>(cell));
        if (!shell::controls::Intersects(rect, update)) {
            continue;
        }
        Fill(dc, rect, selected ? GetSysColor(COLOR_HIGHLIGHT) : kRowColour);
        if (!athlete) {
            continue;
        }
        Fill(dc, RECT{rect.left, rect.bottom - 1, rect.right, rect.bottom}, kRuleColour);
        const AthleteRow& shown = rows_[row];
        SetTextColor(dc, text);
        switch (cell) {
        case Mark:
            DrawMark(dc, shown.mark, rect);
            break;
        case Name:
            DrawText(dc, shown.name, rect, DT_LEFT);
            break;
        case Time:
            DrawText(dc, shown.time, rect, DT_RIGHT);
            break;
        case Split:
            SetTextColor(dc, selected ? text : kSplitText);
            DrawText(dc, shown.split, rect, DT_RIGHT);
            DrawScrollMark(dc, rect);
            break;
        }
    }
    SelectObject(dc, previous);
}

void CAthleteList::DrawMark(HDC dc, int mark, const RECT& cell) {
    int width = 0;
    int height = 0;
    if (images_ != nullptr && mark >= 0 && ImageList_GetIconSize(images_, &width, &height)) {
        ImageList_Draw(images_, mark, dc, cell.left + kMarkInset,
                       (cell.top + cell.bottom - height) / 2, ILD_TRANSPARENT);
    }
}

// The mark covers the share of the rows shown, where they lie among all of them.
void CAthleteList::DrawScrollMark(HDC dc, const RECT& cell) {
    int count = static_cast<int>(rows_.size());
    int fit = RowsThatFit();
    if (count <= fit) {
        return;
    }
    int span = fit * kRowHeight;
    LONG top = kHeaderHeight + span * first_ / count;
    LONG bottom = kHeaderHeight + span * (first_ + fit) / count;
    RECT mark{cell.right - kScrollMarkWidth, std::max(top, cell.top), cell.right,
              std::min(bottom, cell.bottom)};
    if (mark.top < mark.bottom) {
        Fill(dc, mark, kScrollMark);
    }
}

void CAthleteList::DrawText(HDC dc, const String& text, const RECT& cell, UINT format) {
    RECT inset = TextRect(cell);
    DrawTextW(dc, text.GetBuffer(), text.Length(), &inset,
              format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The split cell leaves room for the scroll mark at the right edge.
RECT CAthleteList::TextRect(const RECT& cell) const {
    RECT client{};
    GetClientRect(Window(), &client);
    int right = cell.right - kTextInset - (cell.right == client.right ? kScrollMarkWidth : 0);
    return RECT{cell.left + kTextInset, cell.top, right, cell.bottom};
}
