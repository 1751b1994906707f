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

constexpr COLORREF kHeaderText = RGB(255, 255, 255);
constexpr COLORREF kNameText = RGB(0, 0, 0);
constexpr COLORREF kSplitText = RGB(84, 92, 100);

std::u16string_view View(const String& text) {
    return {text.GetBuffer(), static_cast<std::size_t>(text.Length())};
}

} // namespace

RECT CAthleteList::CellRect(int row, Cell cell) const {
    int top = kHeaderHeight + (row - first_) * kRowHeight;
    int right = cell + 1 < CellCount ? kCellLeft[cell + 1] : static_cast<int>(client_.right);
    return RECT{kCellLeft[cell], top, right, top + kRowHeight};
}

RECT CAthleteList::HeaderCellRect(Cell cell) const {
    RECT rect = CellRect(first_, cell);
    rect.top = 0;
    rect.bottom = kHeaderHeight;
    return rect;
}

// The advances of the characters a time is made of and the rows' line height, measured
// once: a changed time invalidates only the width of its changed last characters, and a
// time is placed without laying its text out again.
void CAthleteList::MeasureTimeCharacters() {
    HDC dc = GetDC(Window());
    HGDIOBJ previous = SelectObject(dc, rowFont_);
    for (int i = 0; i < static_cast<int>(kTimeCharacters.size()); ++i) {
        SIZE size{};
        GetTextExtentPoint32W(dc, &kTimeCharacters[static_cast<std::size_t>(i)], 1, &size);
        timeAdvances_[static_cast<std::size_t>(i)] = size.cx;
        rowLineHeight_ = size.cy;
    }
    SelectObject(dc, previous);
    ReleaseDC(Window(), dc);
}

int CAthleteList::TimeSuffixWidth(const GlanceText& text, int from) const {
    int width = 0;
    for (int i = from; i < text.Length(); ++i) {
        std::size_t found = kTimeCharacters.find(text[i]);
        if (found == std::u16string_view::npos) {
            return -1;
        }
        width += timeAdvances_[found];
    }
    return width;
}

// The end of a time that reaches into the update, from one character before it on, for a
// glyph that reaches past its advance: drawn flush right, it lands where the whole text's
// characters do, since the text painter does not kern.
std::u16string_view CAthleteList::ShownPart(const GlanceText& text, const RECT& cell,
                                            const RECT& update) const {
    int x = TextRect(cell).right;
    for (int i = text.Length() - 1; i >= 0; --i) {
        std::size_t found = kTimeCharacters.find(text[i]);
        if (found == std::u16string_view::npos) {
            return text.View();
        }
        x -= timeAdvances_[found];
        if (x < update.left) {
            return text.View().substr(static_cast<std::size_t>(std::max(i - 1, 0)));
        }
    }
    return text.View();
}

// Flush right and centred as DrawText would place it, from the measured advances.
void CAthleteList::DrawTime(HDC dc, const GlanceText& text, const RECT& cell, const RECT& update) {
    std::u16string_view shown = ShownPart(text, cell, update);
    int width = TimeSuffixWidth(text, text.Length() - static_cast<int>(shown.size()));
    if (width < 0) {
        DrawText(dc, shown, cell, DT_RIGHT);
        return;
    }
    RECT inset = TextRect(cell);
    int y = inset.top + (inset.bottom - inset.top - rowLineHeight_) / 2;
    ExtTextOutW(dc, inset.right - width, y, ETO_CLIPPED, &inset, shown.data(),
                static_cast<UINT>(shown.size()), nullptr);
}

int CAthleteList::TextWidth(std::u16string_view text, bool header) const {
    HDC dc = GetDC(Window());
    HGDIOBJ previous = SelectObject(dc, header ? headerFont_ : rowFont_);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(Window(), dc);
    return size.cx;
}

// Drawing is clipped to the update: a time cell often needs only its last digits again.
void CAthleteList::Draw(HDC dc, HDC, const RECT& client, const RECT& update) {
    int saved = SaveDC(dc);
    IntersectClipRect(dc, update.left, update.top, update.right, update.bottom);
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, rowFont_); // the header selects its own and puts this one back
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
    RestoreDC(dc, saved);
}

void CAthleteList::DrawHeader(HDC dc) {
    RECT band = HeaderCellRect(Mark);
    band.right = HeaderCellRect(Split).right;
    FillRect(dc, &band, brushes_[HeaderBrush]);
    HGDIOBJ previous = SelectObject(dc, headerFont_);
    SetTextColor(dc, kHeaderText);
    DrawText(dc, View(header_[Name]), HeaderCellRect(Name), DT_LEFT);
    DrawText(dc, View(header_[Time]), HeaderCellRect(Time), DT_RIGHT);
    DrawText(dc, View(header_[Split]), HeaderCellRect(Split), DT_RIGHT);
    SelectObject(dc, previous);
}

// Each cell that the update reaches is drawn whole; a row below the last athlete is drawn
// empty, so that the list's background ends clean.
void CAthleteList::DrawRow(HDC dc, int row, const RECT& update) {
    bool selected = row == selected_;
    bool athlete = row < static_cast<int>(rows_.size());
    COLORREF text = selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : kNameText;
    for (int cell = Mark; cell < CellCount; ++cell) {
        RECT rect = CellRect(row, static_cast<Cell>(cell));
        if (!shell::controls::Intersects(rect, update)) {
            continue;
        }
        FillRect(dc, &rect, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : brushes_[RowBrush]);
        if (!athlete) {
            continue;
        }
        RECT rule{rect.left, rect.bottom - 1, rect.right, rect.bottom};
        FillRect(dc, &rule, brushes_[RuleBrush]);
        const AthleteRow& shown = rows_[row];
        SetTextColor(dc, text);
        switch (cell) {
        case Mark:
            DrawMark(dc, shown.mark, rect);
            break;
        case Name:
            DrawText(dc, View(shown.name), rect, DT_LEFT);
            break;
        case Time:
            DrawTime(dc, shown.time, rect, update);
            break;
        case Split:
            SetTextColor(dc, selected ? text : kSplitText);
            DrawTime(dc, shown.split, rect, update);
            DrawScrollMark(dc, rect);
            break;
        }
    }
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
        FillRect(dc, &mark, brushes_[ScrollBrush]);
    }
}

void CAthleteList::DrawText(HDC dc, std::u16string_view text, const RECT& cell, UINT format) {
    RECT inset = TextRect(cell);
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &inset,
              format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

// The split cell leaves room for the scroll mark at the right edge.
RECT CAthleteList::TextRect(const RECT& cell) const {
    int right = cell.right - kTextInset - (cell.right == client_.right ? kScrollMarkWidth : 0);
    return RECT{cell.left + kTextInset, cell.top, right, cell.bottom};
}
