// "LISTBOX": an unsorted single-selection list of texts. Up and left select the previous
// row, down and right the next, Home and End the first and last; a tap selects the row under
// the pen. A list too low for two rows (the one-row lists of the spin boxes) shows its
// selected row alone, centred; a taller one shows the rows from its top index, the last one
// cut when it does not fit. LBN_SELCHANGE is sent for the user's changes with LBS_NOTIFY.

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlPainter.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/Controls.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>
#include <string>
#include <vector>

namespace platform::controls {

namespace {

constexpr int kMargin = 2;

struct ListBoxState : ControlState {
    std::vector<std::u16string> rows;
    // LB_ERR or a valid index into rows; painting indexes the rows with it after checking for
    // LB_ERR only.
    int selection = LB_ERR;
    // The first row shown when the list is tall enough for two rows.
    int top = 0;
};

int Count(const ListBoxState& state) {
    return static_cast<int>(state.rows.size());
}

int RowHeight(HWND window, const ListBoxState& state) {
    HDC dc = GetDC(window);
    SelectObject(dc, FontOf(state));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    ReleaseDC(window, dc);
    // At least 1, because VisibleRows and RowAt divide by it.
    return std::max<int>(1, metrics.tmHeight);
}

// The client area without the one-pixel frame, which the control paints inside its own client area
// for WS_BORDER.
RECT Inside(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    bool border = (GetWindowLongW(window, GWL_STYLE) & WS_BORDER) != 0;
    int inset = border ? 1 : 0;
    return RECT{client.left + inset, client.top + inset, client.right - inset,
                client.bottom - inset};
}

// Counts whole rows only: 50 pixels with rows of 16 give 3. The minimum of 1 keeps RevealSelection
// from scrolling past the selected row in a very low list.
int VisibleRows(HWND window, const ListBoxState& state) {
    RECT inside = Inside(window);
    return std::max(1, static_cast<int>(inside.bottom - inside.top) / RowHeight(window, state));
}

// With rows of 16 pixels, an inside height of 30 is below 32 and shows the selection alone; 32
// already shows a list.
bool ShowsSelectionAlone(HWND window, const ListBoxState& state) {
    RECT inside = Inside(window);
    return inside.bottom - inside.top < 2 * RowHeight(window, state);
}

// Scrolls as little as needed to show the selected row.
void RevealSelection(HWND window, ListBoxState& state) {
    if (state.selection == LB_ERR) {
        return;
    }
    int visible = VisibleRows(window, state);
    if (state.selection < state.top) {
        state.top = state.selection;
    } else if (state.selection >= state.top + visible) {
        // Makes the selected row the last whole one: selection 5 with 3 visible rows gives top 3,
        // showing rows 3 to 5.
        state.top = state.selection - visible + 1;
    }
}

// An index outside the list, such as -1, clears the selection and returns LB_ERR. The parent is
// not notified here, so LB_SETCURSEL stays silent; UserSelect adds the notification.
LRESULT Select(HWND window, ListBoxState& state, int index) {
    bool valid = index >= 0 && index < Count(state);
    state.selection = valid ? index : LB_ERR;
    RevealSelection(window, state);
    InvalidateRect(window, nullptr, FALSE);
    return valid ? state.selection : LB_ERR;
}

void UserSelect(HWND window, ListBoxState& state, int index) {
    index = std::clamp(index, 0, Count(state) - 1);
    if (Count(state) == 0 || index == state.selection) {
        return;
    }
    // Only a real change gets this far, so pressing Up on the first row neither repaints nor
    // notifies. The selection is stored before the parent hears of it, so LB_GETCURSEL already
    // gives the new row.
    Select(window, state, index);
    if ((GetWindowLongW(window, GWL_STYLE) & LBS_NOTIFY) != 0) {
        NotifyParent(window, LBN_SELCHANGE);
    }
}

void PaintRow(const ControlPainter& painter, const std::u16string& text, RECT row,
              bool highlighted) {
    HDC dc = painter.Dc();
    if (highlighted) {
        // Filled before the margin is added, so the highlight spans the full width of the row.
        FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
        SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else {
        SetTextColor(dc, painter.TextColour());
    }
    row.left += kMargin;
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &row,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND window, ListBoxState& state) {
    int rowHeight = RowHeight(window, state);
    bool alone = ShowsSelectionAlone(window, state);
    ControlPainter painter(window, state, WM_CTLCOLORLISTBOX);
    if ((GetWindowLongW(window, GWL_STYLE) & WS_BORDER) != 0) {
        painter.FrameClient();
    }
    RECT inside = Inside(window);
    SetBkMode(painter.Dc(), TRANSPARENT);
    // Keeps a last row that is cut at the bottom from being drawn over the frame.
    IntersectClipRect(painter.Dc(), inside.left, inside.top, inside.right, inside.bottom);
    bool focused = GetFocus() == window;
    if (alone) {
        if (state.selection != LB_ERR) {
            // A row shown alone is highlighted only with the focus, whereas a taller list marks
            // its selected row at all times.
            PaintRow(painter, state.rows[static_cast<std::size_t>(state.selection)], inside,
                     focused);
        }
        return;
    }
    // Only the rows that show are drawn, however long the list.
    for (int index = state.top, y = inside.top; index < Count(state) && y < inside.bottom;
         ++index, y += rowHeight) {
        RECT row{inside.left, y, inside.right, y + rowHeight};
        PaintRow(painter, state.rows[static_cast<std::size_t>(index)], row,
                 index == state.selection);
    }
}

// The result may lie past the last row; UserSelect brings it back, so a tap below the rows selects
// the last one. With top 2, an inside top of 1 and rows of 16, y = 40 gives 2 + 39 / 16 = 4.
int RowAt(HWND window, const ListBoxState& state, int y) {
    if (ShowsSelectionAlone(window, state)) {
        // Only the selected row is on screen, so a tap on it changes nothing.
        return state.selection;
    }
    RECT inside = Inside(window);
    return state.top + (y - static_cast<int>(inside.top)) / RowHeight(window, state);
}

void KeyDown(HWND window, ListBoxState& state, UINT key) {
    switch (key) {
    case VK_UP:
    case VK_LEFT:
        UserSelect(window, state, state.selection == LB_ERR ? 0 : state.selection - 1);
        break;
    case VK_DOWN:
    case VK_RIGHT:
        // Without a selection LB_ERR + 1 is 0, so the first row is selected.
        UserSelect(window, state, state.selection + 1);
        break;
    case VK_HOME:
        UserSelect(window, state, 0);
        break;
    case VK_END:
        UserSelect(window, state, Count(state) - 1);
        break;
    default:
        break;
    }
}

// An index outside the list appends the row instead of failing; LB_ADDSTRING relies on this by
// passing -1. Returns the index the row received.
LRESULT Insert(HWND window, ListBoxState& state, int index, LPARAM text) {
    if (index < 0 || index > Count(state)) {
        index = Count(state);
    }
    LPCWSTR row = text != 0 ? reinterpret_cast<LPCWSTR>(text) : u"";
    state.rows.insert(state.rows.begin() + index, row);
    // Keeps the same text selected: with row 2 selected, an insertion at 1 moves the selection to
    // 3. LB_ERR is below every valid index and stays as it is.
    if (state.selection >= index) {
        ++state.selection;
    }
    InvalidateRect(window, nullptr, FALSE);
    return index;
}

// Returns the number of rows left. Deleting the selected row leaves no selection and sends no
// notification; a selection further down moves up with its text.
LRESULT Delete(HWND window, ListBoxState& state, int index) {
    if (index < 0 || index >= Count(state)) {
        return LB_ERR;
    }
    state.rows.erase(state.rows.begin() + index);
    if (state.selection == index) {
        state.selection = LB_ERR;
    } else if (state.selection > index) {
        --state.selection;
    }
    // The top may have been the last row: with top 4 of five rows, a deletion leaves four and top
    // becomes 3. The inner maximum gives 0 for an emptied list.
    state.top = std::clamp(state.top, 0, std::max(0, Count(state) - 1));
    InvalidateRect(window, nullptr, FALSE);
    return Count(state);
}

// The message carries no buffer size, so the caller must provide room for the LB_GETTEXTLEN length
// plus the terminator. The returned length leaves the terminator out.
LRESULT CopyRow(const ListBoxState& state, int index, LPARAM buffer) {
    if (index < 0 || index >= Count(state) || buffer == 0) {
        return LB_ERR;
    }
    const std::u16string& row = state.rows[static_cast<std::size_t>(index)];
    std::copy(row.begin(), row.end(), reinterpret_cast<LPWSTR>(buffer));
    reinterpret_cast<LPWSTR>(buffer)[row.size()] = 0;
    return static_cast<LRESULT>(row.size());
}

LRESULT Handle(HWND window, ListBoxState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    // Meaningful only for the LB_ messages that carry a row index; the conversion turns a wParam
    // of -1 into a negative index.
    int index = static_cast<int>(wParam);
    switch (message) {
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
        KeyDown(window, state, static_cast<UINT>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        UserSelect(window, state, RowAt(window, state, GET_Y_LPARAM(lParam)));
        return 0;
    case LB_ADDSTRING:
        return Insert(window, state, -1, lParam);
    case LB_INSERTSTRING:
        return Insert(window, state, index, lParam);
    case LB_DELETESTRING:
        return Delete(window, state, index);
    case LB_RESETCONTENT:
        // The selection and top must be reset together with the rows, as both index into them.
        state.rows.clear();
        state.selection = LB_ERR;
        state.top = 0;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case LB_SETCURSEL:
        return Select(window, state, index);
    case LB_GETCURSEL:
        return state.selection;
    case LB_GETCOUNT:
        return Count(state);
    case LB_GETTOPINDEX:
        return state.top;
    case LB_GETTEXT:
        return CopyRow(state, index, lParam);
    case LB_GETTEXTLEN:
        return index >= 0 && index < Count(state)
                   ? static_cast<LRESULT>(state.rows[static_cast<std::size_t>(index)].size())
                   : LB_ERR;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void RegisterListBox() {
    RegisterControlClass(WC_LISTBOXW, ControlProcedure<ListBoxState, Handle>);
}

} // namespace platform::controls
