// "EDIT": one line of text with a caret, typing, Backspace and Delete, left, right, Home and
// End, the pen placing the caret, ES_NUMBER refusing anything but digits, and EN_CHANGE for
// every change. The text lives in EditText and is mirrored into the window text, so that
// WM_GETTEXT and the window tree read it.
//
// Backspace arrives either as the key (WM_KEYDOWN VK_BACK, for example sent by the shell for
// the Back key) or as its character (WM_CHAR 8), and after TranslateMessage as both: the
// character that follows a handled key is not taken again.

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlPainter.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/Controls.h"
#include "platform/controls/EditText.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"

#include <limits>

namespace platform::controls {

namespace {

// The text starts this far inside the control (its border and a margin).
constexpr int kMargin = 2;
constexpr WCHAR kBackspace = 0x08;

struct EditState : ControlState {
    EditText model;
    int scroll = 0; // pixels of text scrolled out at the left
    // Set when VK_BACK has been handled as a key, so that Type skips the character that follows;
    // cleared by that character, by the next key press or by the release of Backspace.
    bool backspaceKeyTaken = false;
};

// Goes straight to DefWindowProcW because a WM_SETTEXT sent to the window would come back to
// Handle, which calls Changed and so Mirror again, without end.
void Mirror(HWND window, const EditState& state) {
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(state.model.Text().c_str()));
}

// Call after each change of the model's text. The mirror comes before the notification, so a
// parent that reads the window text while handling EN_CHANGE gets the new text.
void Changed(HWND window, EditState& state) {
    Mirror(window, state);
    InvalidateRect(window, nullptr, FALSE);
    NotifyParent(window, EN_CHANGE);
}

void Refuse() {
    MessageBeep(0xFFFFFFFF);
}

int TextWidth(HDC dc, const std::u16string& text, std::size_t count) {
    SIZE size{0, 0};
    if (count > 0) {
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(count), &size);
    }
    return size.cx;
}

// The character boundary nearest to x (client coordinates): a binary search over the widths
// of the text's beginnings.
std::size_t PositionAt(HWND window, const EditState& state, int x) {
    HDC dc = GetDC(window);
    // The widths must be measured in the font that Paint uses, or the caret would land beside the
    // tapped character.
    SelectObject(dc, FontOf(state));
    const std::u16string& text = state.model.Text();
    // Converts x to a distance from the start of the text: with 10 pixels scrolled out, x = 30
    // becomes 30 - 2 + 10 = 38.
    int target = x - kMargin + state.scroll;
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        // Rounding up keeps middle above low, so each round shrinks the range and middle - 1
        // cannot go below zero. With three characters of 10 pixels and target 17, middle 2 has its
        // centre at 15 and low becomes 2; middle 3 has its centre at 25 and high becomes 2, so the
        // result is 2.
        std::size_t middle = (low + high + 1) / 2;
        int before = TextWidth(dc, text, middle - 1);
        int after = TextWidth(dc, text, middle);
        if ((before + after) / 2 < target) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    ReleaseDC(window, dc);
    return low;
}

// Scrolls only when the caret would fall outside the width, and then just far enough. With caretX
// 120, width 100 and scroll 0, the scroll becomes 21 and the caret is drawn at 99, the last
// visible column; a caret left of the scroll is brought to column 0.
void KeepCaretVisible(EditState& state, int caretX, int width) {
    if (caretX - state.scroll > width - 1) {
        state.scroll = caretX - width + 1;
    }
    if (caretX < state.scroll) {
        state.scroll = caretX;
    }
}

// Draws the whole text again from the same origin, clipped to the highlight, so the selected
// characters fall exactly on those of the first pass. The highlight is cut to the area because a
// selection may reach into the scrolled-out text.
void PaintSelection(const ControlPainter& painter, const EditState& state, const RECT& area,
                    int textTop, int height) {
    const std::u16string& text = state.model.Text();
    HDC dc = painter.Dc();
    int left = area.left - state.scroll + TextWidth(dc, text, state.model.SelectionStart());
    int right = area.left - state.scroll + TextWidth(dc, text, state.model.SelectionEnd());
    RECT highlight{std::max<LONG>(left, area.left), textTop, std::min<LONG>(right, area.right),
                   textTop + height};
    SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    ExtTextOutW(dc, area.left - state.scroll, textTop, ETO_OPAQUE | ETO_CLIPPED, &highlight,
                text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

void Paint(HWND window, EditState& state) {
    ControlPainter painter(window, state, WM_CTLCOLOREDIT);
    if ((GetWindowLongW(window, GWL_STYLE) & WS_BORDER) != 0) {
        painter.FrameClient();
    }
    HDC dc = painter.Dc();
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    const RECT& client = painter.Client();
    RECT area{client.left + kMargin, client.top + 1, client.right - kMargin, client.bottom - 1};
    const std::u16string& text = state.model.Text();
    int caretX = TextWidth(dc, text, state.model.Caret());
    // Must come before the drawing below, which uses the scroll set here; this is why Paint takes
    // a state it can change.
    KeepCaretVisible(state, caretX, area.right - area.left);
    int textTop = (client.bottom - metrics.tmHeight) / 2;
    SetBkMode(dc, TRANSPARENT);
    ExtTextOutW(dc, area.left - state.scroll, textTop, ETO_CLIPPED, &area, text.c_str(),
                static_cast<UINT>(text.size()), nullptr);
    // The selection and the caret show only in the focused control; the focus messages repaint it
    // for that reason.
    if (GetFocus() != window) {
        return;
    }
    if (state.model.HasSelection()) {
        PaintSelection(painter, state, area, textTop, metrics.tmHeight);
        return;
    }
    RECT caret{area.left + caretX - state.scroll, textTop, area.left + caretX - state.scroll + 1,
               textTop + metrics.tmHeight};
    HBRUSH brush = CreateSolidBrush(painter.TextColour());
    FillRect(dc, &caret, brush);
    DeleteObject(brush);
}

// Takes one WM_CHAR. Backspace erases unless its key press has already done so; other control
// characters, such as Tab or Enter, are dropped without a beep.
void Type(HWND window, EditState& state, WCHAR character) {
    if (character == kBackspace) {
        if (!state.backspaceKeyTaken && state.model.EraseBackward()) {
            Changed(window, state);
        }
        state.backspaceKeyTaken = false;
        return;
    }
    if (character < 0x20) {
        return;
    }
    bool digitsOnly = (GetWindowLongW(window, GWL_STYLE) & ES_NUMBER) != 0;
    bool isDigit = character >= u'0' && character <= u'9';
    // Insert runs only once the digit check has passed, and it changes nothing when it returns
    // false, so a refused character leaves text and selection as they were.
    if ((digitsOnly && !isDigit) || !state.model.Insert(std::u16string_view(&character, 1))) {
        Refuse();
        return;
    }
    Changed(window, state);
}

void KeyDown(HWND window, EditState& state, UINT key) {
    // A key press whose character never arrived must not make a later Backspace character be
    // ignored.
    state.backspaceKeyTaken = false;
    EditText& model = state.model;
    switch (key) {
    case VK_LEFT:
        model.MoveLeft();
        break;
    case VK_RIGHT:
        model.MoveRight();
        break;
    case VK_HOME:
        model.MoveHome();
        break;
    case VK_END:
        model.MoveEnd();
        break;
    case VK_BACK:
        // Set even when there is nothing to erase, since the character still follows.
        state.backspaceKeyTaken = true;
        if (model.EraseBackward()) {
            Changed(window, state);
        }
        return;
    case VK_DELETE:
        if (model.EraseForward()) {
            Changed(window, state);
        }
        return;
    default:
        return;
    }
    // Reached by the caret movements only: the erasing keys return earlier because Changed already
    // repaints, and unhandled keys need no repaint.
    InvalidateRect(window, nullptr, FALSE);
}

// Reads the value as a signed int, so a start of -1, or another negative one, becomes the SIZE_MAX
// that EditText::Select takes as removing the selection.
std::size_t Position(WPARAM value) {
    int position = static_cast<int>(value);
    return position < 0 ? std::numeric_limits<std::size_t>::max()
                        : static_cast<std::size_t>(position);
}

// Either pointer may be null. The result packs 16 bits of each position, so positions above 65535
// come back whole only through the pointers.
LRESULT GetSelection(const EditState& state, WPARAM start, LPARAM end) {
    auto first = static_cast<DWORD>(state.model.SelectionStart());
    auto last = static_cast<DWORD>(state.model.SelectionEnd());
    if (auto* out = reinterpret_cast<DWORD*>(start)) {
        *out = first;
    }
    if (auto* out = reinterpret_cast<DWORD*>(end)) {
        *out = last;
    }
    return MAKELRESULT(first, last);
}

LRESULT Handle(HWND window, EditState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE: {
        LPCWSTR text = reinterpret_cast<CREATESTRUCTW*>(lParam)->lpszName;
        // Takes the creation text without calling Changed, so the parent gets no EN_CHANGE for it.
        state.model.Assign(text != nullptr ? text : u"");
        return 0;
    }
    case WM_SETTEXT:
        state.model.Assign(lParam != 0 ? reinterpret_cast<LPCWSTR>(lParam) : u"");
        // Assign puts the caret at the start, so the view goes back there too.
        state.scroll = 0;
        Changed(window, state);
        return TRUE;
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
        KeyDown(window, state, static_cast<UINT>(wParam));
        return 0;
    case WM_KEYUP:
        if (wParam == VK_BACK) {
            state.backspaceKeyTaken = false;
        }
        return 0;
    case WM_CHAR:
        Type(window, state, static_cast<WCHAR>(wParam));
        return 0;
    case WM_LBUTTONDOWN: {
        SetFocus(window);
        std::size_t position = PositionAt(window, state, GET_X_LPARAM(lParam));
        // Equal start and end place the caret and drop the old selection.
        state.model.Select(position, position);
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    }
    case EM_SETSEL:
        // A negative end stands for the end of the text, so 0 and -1 select everything and leave
        // the caret last.
        state.model.Select(Position(wParam), static_cast<int>(lParam) < 0
                                                 ? state.model.Text().size()
                                                 : static_cast<std::size_t>(lParam));
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case EM_GETSEL:
        return GetSelection(state, wParam, lParam);
    case EM_LIMITTEXT:
        state.model.SetLimit(static_cast<std::size_t>(wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(state.model.Limit());
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void RegisterEdit() {
    RegisterControlClass(WC_EDITW, ControlProcedure<EditState, Handle>);
}

} // namespace platform::controls
