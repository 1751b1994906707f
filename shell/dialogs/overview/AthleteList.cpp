/*
 * Runs a list of athletes, with a header band above its rows, on a window it subclasses. Incoming
 * rows are compared with the present ones so that only the changed parts are invalidated. Up, Down
 * and the pen all go through Select, which keeps the selection within the rows and scrolls it into
 * view; other keys, and a pen press on a row, are passed to the parent as notifications. Attach
 * has to succeed first, since it sets up the client area and fonts.
 */
#include "shell/dialogs/overview/AthleteList.h"

#include "shell/controls/Rects.h"

#include <algorithm>

namespace {

// The colours of the rows' background, the rules between rows, the header band and the
// scroll mark, in the order of CAthleteList's brushes.
constexpr COLORREF kBrushColours[] = {RGB(255, 255, 255), RGB(214, 224, 228), RGB(90, 142, 156),
                                      RGB(120, 130, 140)};

LOGFONTW NinaFont(LONG height, LONG weight) {
    LOGFONTW font{};
    font.lfHeight = height;
    font.lfWeight = weight;
    font.lfPitchAndFamily = FF_SWISS;
    std::u16string_view face = u"Nina";
    // The structure starts zeroed, so the copied name is already followed by its terminator.
    std::copy(face.begin(), face.end(), font.lfFaceName);
    return font;
}

} // namespace

// Unsubclassing comes first, so that no window message reaches the object while its buffer, fonts
// and brushes are being released.
CAthleteList::~CAthleteList() {
    Unsubclass();
    ReleaseBuffer();
    DeleteFonts();
}

bool CAthleteList::Attach(HWND window) {
    if (!Subclass(window)) {
        return false;
    }
    GetClientRect(window, &client_);
    CreateFonts();
    // Runs after CreateFonts, so that the fonts exist by then.
    MeasureTimeCharacters();
    return true;
}

CAthleteList* CAthleteList::FromWindow(HWND window) {
    // The cast gives null when the window's host is of another class.
    return dynamic_cast<CAthleteList*>(shell::WindowHost::FromWindow(window));
}

void CAthleteList::CreateFonts() {
    // Releases what an earlier call created; otherwise those fonts and brushes would leak.
    DeleteFonts();
    // A negative height sets the height of the characters, here 12 pixels, rather than that of the
    // whole line cell.
    LOGFONTW row = NinaFont(-12, FW_NORMAL);
    rowFont_ = CreateFontIndirectW(&row);
    LOGFONTW header = NinaFont(-11, FW_NORMAL);
    headerFont_ = CreateFontIndirectW(&header);
    for (std::size_t i = 0; i < brushes_.size(); ++i) {
        brushes_[i] = CreateSolidBrush(kBrushColours[i]);
    }
}

// Releases the brushes as well as the fonts. Each handle is set to null afterwards, so a second
// call does nothing.
void CAthleteList::DeleteFonts() {
    for (HFONT* font : {&rowFont_, &headerFont_}) {
        if (*font != nullptr) {
            DeleteObject(*font);
            *font = nullptr;
        }
    }
    for (HBRUSH& brush : brushes_) {
        if (brush != nullptr) {
            DeleteObject(brush);
            brush = nullptr;
        }
    }
}

// ---- Rows

void CAthleteList::SetHeader(const String& name, const String& time, const String& split) {
    header_[Name] = name;
    header_[Time] = time;
    header_[Split] = split;
    RECT header = client_;
    header.bottom = kHeaderHeight;
    InvalidateRect(Window(), &header, FALSE);
}

void CAthleteList::SetRows(std::vector<AthleteRow> rows) {
    if (rows.size() != rows_.size()) {
        rows_ = std::move(rows);
        InvalidateRect(Window(), nullptr, FALSE);
        // Fits the selection to the new count, so rows_ must already be replaced: with row 4
        // selected and three rows left, row 2 is selected. Going from no rows to some turns -1
        // into row 0.
        Select(selected_);
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const AthleteRow& was = rows_[i];
        const AthleteRow& now = rows[i];
        int row = static_cast<int>(i);
        if (was.mark != now.mark) {
            InvalidateCell(row, Mark);
        }
        if (was.name != now.name) {
            InvalidateCell(row, Name);
        }
        if (was.time != now.time) {
            InvalidateChangedTime(row, Time, was.time, now.time);
        }
        if (was.split != now.split) {
            InvalidateChangedTime(row, Split, was.split, now.split);
        }
    }
    // Replacing the rows last is early enough, as InvalidateRect only marks areas for a later
    // WM_PAINT.
    rows_ = std::move(rows);
}

// ---- Selection and scrolling

int CAthleteList::RowsThatFit() const {
    // Counts whole rows only, but at least one, so that Select can still scroll to a row in a very
    // low window.
    return std::max(1, (static_cast<int>(client_.bottom) - kHeaderHeight) / kRowHeight);
}

void CAthleteList::Select(int row) {
    int count = static_cast<int>(rows_.size());
    // -1 stands for no selection and occurs only when there are no rows.
    row = count == 0 ? -1 : std::clamp(row, 0, count - 1);
    if (row != selected_) {
        InvalidateRow(selected_);
        selected_ = row;
        InvalidateRow(selected_);
    }
    int first = first_;
    if (selected_ >= 0 && selected_ < first) {
        first = selected_;
    } else if (selected_ >= first + RowsThatFit()) {
        // With five rows fitting and row 7 selected from the top, first becomes 7 - 5 + 1 = 3,
        // which shows rows 3 to 7.
        first = selected_ - RowsThatFit() + 1;
    }
    // The upper limit avoids empty space below the last row: with six rows and five fitting, first
    // is at most 1.
    ScrollTo(std::clamp(first, 0, std::max(0, count - RowsThatFit())));
}

void CAthleteList::ScrollTo(int first) {
    if (first == first_) {
        return;
    }
    first_ = first;
    RECT rows = client_;
    rows.top = kHeaderHeight;
    InvalidateRect(Window(), &rows, FALSE);
}

void CAthleteList::InvalidateRow(int row) {
    if (row < 0) {
        return;
    }
    RECT rect = CellRect(row, Mark);
    rect.right = CellRect(row, Split).right;
    InvalidateRect(Window(), &rect, FALSE);
}

void CAthleteList::InvalidateCell(int row, Cell cell) {
    if (row < first_ || row >= first_ + RowsThatFit()) {
        return;
    }
    RECT rect = CellRect(row, cell);
    InvalidateRect(Window(), &rect, FALSE);
}

// Times are drawn flush right in figures of one width: when only the last characters
// change, only they are drawn again.
void CAthleteList::InvalidateChangedTime(int row, Cell cell, const GlanceText& was,
                                         const GlanceText& now) {
    if (row < first_ || row >= first_ + RowsThatFit()) {
        return;
    }
    int same = 0;
    // Texts of different length never enter the loop and have the whole cell redrawn. From
    // "1:23.4" to "1:23.5" the first five characters match, so only the width of the last one is
    // invalidated.
    while (was.Length() == now.Length() && same < now.Length() && was[same] == now[same]) {
        ++same;
    }
    RECT rect = CellRect(row, cell);
    int changed = was.Length() == now.Length() ? TimeSuffixWidth(now, same) : -1;
    if (changed >= 0) {
        // One pixel more on the left for a glyph that reaches past its advance.
        rect.left = std::max(rect.left, TextRect(rect).right - changed - 1);
    }
    InvalidateRect(Window(), &rect, FALSE);
}

int CAthleteList::RowAt(int x, int y) const {
    if (y < kHeaderHeight || !shell::controls::Contains(client_, x, y)) {
        return -1;
    }
    // The division gives the row on screen and first_ turns it into an index; a point below the
    // last row gives -1.
    int row = first_ + (y - kHeaderHeight) / kRowHeight;
    return row < static_cast<int>(rows_.size()) ? row : -1;
}

// ---- Keys and pen

bool CAthleteList::OnControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_SIZE:
        GetClientRect(Window(), &client_);
        return false;
    case WM_GETDLGCODE: {
        // Enter, Escape and Tab keep their meaning in the dialog.
        const auto* msg = reinterpret_cast<const MSG*>(lParam);
        // The message pointer is null when the dialog asks in general rather than about one key.
        // For a key press, DLGC_WANTMESSAGE claims the key for the list, so that OnKeyDown
        // receives it.
        UINT key = msg != nullptr ? static_cast<UINT>(msg->wParam) : 0;
        bool dialogs = key == VK_RETURN || key == VK_ESCAPE || key == VK_TAB;
        result = msg != nullptr && msg->message == WM_KEYDOWN && !dialogs ? DLGC_WANTMESSAGE
                                                                          : DLGC_WANTARROWS;
        return true;
    }
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return true;
    case WM_LBUTTONDOWN:
        OnPenDown(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
        return true;
    default:
        return false;
    }
}

void CAthleteList::OnKeyDown(UINT key) {
    switch (key) {
    case VK_UP:
        // At the first row Select clamps -1 back to 0, so the selection stops at either end
        // instead of wrapping round.
        Select(selected_ - 1);
        break;
    case VK_DOWN:
        Select(selected_ + 1);
        break;
    default:
        // The row is -1 when the list is empty, so the parent has to expect that.
        NotifyParent(ALN_KEYDOWN, selected_, key);
        break;
    }
}

void CAthleteList::OnPenDown(int x, int y) {
    int row = RowAt(x, y);
    if (row >= 0) {
        // The row is selected before the parent hears of it, so the list already agrees with the
        // row being opened.
        Select(row);
        NotifyParent(ALN_OPEN, row, 0);
    }
}

void CAthleteList::NotifyParent(UINT code, int row, UINT key) {
    // The structure lives on the stack and is gone when this method returns, so the parent must
    // copy what it wants to keep.
    NMATHLETELIST notification{};
    notification.row = row;
    notification.key = key;
    Notify(static_cast<UINT>(GetDlgCtrlID(Window())), code, notification.hdr);
}
