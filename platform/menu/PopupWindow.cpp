// The popup's window: painting its items and taking the keys and the pen while it is open.
#include "platform/display/Screen.h"
#include "platform/font/StockFont.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/menu/ClassRegistration.h"
#include "platform/menu/PopupState.h"
#include "platform/window/Window.h"

namespace platform::menu {

namespace {

constexpr const char16_t* kClassName = u"PopupMenu";
// A negative height asks GDI for the character height rather than the cell height.
constexpr LONG kFontHeight = -12;

void FillSolid(HDC dc, const RECT& rect, int colour) {
    // System colour brushes belong to the system, so this one is not deleted.
    FillRect(dc, &rect, GetSysColorBrush(colour));
}

void DrawCheck(HDC dc, const RECT& row, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 2, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    // For a row from 1 to 19 the middle is 10 and the mark runs (14,10), (17,13), (23,6), which
    // ends left of the captions at 26.
    int middle = (row.top + row.bottom) / 2;
    MoveToEx(dc, kPopupCheckLeft, middle, nullptr);
    LineTo(dc, kPopupCheckLeft + 3, middle + 3);
    LineTo(dc, kPopupCheckLeft + 9, middle - 4);
    // The old pen goes back first, because a pen must not be deleted while it is selected into a
    // device context.
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void DrawSeparator(HDC dc, const RECT& row) {
    // The line is one pixel high and inset by 2 on both sides: a row from 19 to 26 gets it at 22.
    int middle = (row.top + row.bottom) / 2;
    FillSolid(dc, RECT{row.left + 2, middle, row.right - 2, middle + 1}, COLOR_BTNSHADOW);
}

void DrawItem(HDC dc, const MenuItem& item, const RECT& row, int digit, bool highlighted) {
    FillSolid(dc, row, highlighted ? COLOR_HIGHLIGHT : COLOR_MENU);
    // Grayed wins over highlighted: such an item still shows the highlight bar, but its text stays
    // gray.
    int textColour = !item.IsEnabled() ? COLOR_GRAYTEXT
                     : highlighted     ? COLOR_HIGHLIGHTTEXT
                                       : COLOR_MENUTEXT;
    SetTextColor(dc, GetSysColor(textColour));
    if (digit > 0) {
        // Adding to u'0' gives one character only for 1 to 9; the caller passes 0 for items that
        // get no digit.
        char16_t number[2] = {static_cast<char16_t>(u'0' + digit), 0};
        RECT digitRect{kPopupDigitLeft, row.top, kPopupCheckLeft, row.bottom};
        DrawTextW(dc, number, 1, &digitRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    if (item.IsChecked()) {
        DrawCheck(dc, row, GetSysColor(textColour));
    }
    RECT textRect{kPopupTextLeft, row.top, row.right, row.bottom};
    // DT_NOPREFIX draws an ampersand in a caption as it stands instead of underlining the next
    // letter.
    DrawTextW(dc, item.text.c_str(), static_cast<int>(item.text.size()), &textRect,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND window) {
    // BeginPaint and EndPaint run even when there is nothing to draw, since an unvalidated window
    // would keep getting WM_PAINT.
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    PopupState* state = OpenPopup();
    // LiveMenu has checked the item count against the rows, which makes the RowRect calls below
    // valid for each index.
    const Menu* menu = state == nullptr ? nullptr : state->LiveMenu();
    if (menu != nullptr) {
        RECT client;
        GetClientRect(window, &client);
        // The whole popup is filled with the frame colour first. The rows then cover all but the
        // border, which remains as the frame.
        FillSolid(dc, client, COLOR_WINDOWFRAME);
        HGDIOBJ previous = SelectObject(dc, PopupFont());
        // Otherwise the text would paint its own background over the highlight.
        SetBkMode(dc, TRANSPARENT);
        int digit = 0;
        for (std::size_t i = 0; i < menu->items.size(); ++i) {
            const MenuItem& item = menu->items[i];
            RECT row = state->layout.RowRect(static_cast<int>(i));
            if (item.IsSeparator()) {
                FillSolid(dc, row, COLOR_MENU);
                DrawSeparator(dc, row);
                continue;
            }
            // Counts as NthItem does, grayed items included, so the digit shown is the key that
            // picks the row. A tenth item gets no digit.
            ++digit;
            DrawItem(dc, item, row, digit <= kPopupLastDigit ? digit : 0,
                     static_cast<int>(i) == state->highlight);
        }
        SelectObject(dc, previous);
    }
    EndPaint(window, &paint);
}

void KeyDown(PopupState& state, UINT key) {
    const Menu* menu = state.LiveMenu();
    if (menu == nullptr) {
        return;
    }
    switch (key) {
    case VK_UP:
    case VK_DOWN:
        state.Highlight(NextItem(*menu, state.highlight, key == VK_UP ? -1 : 1));
        break;
    case VK_RETURN:
        // On a grayed item or one with a popup, Choose does nothing and the menu stays open.
        state.Choose(state.highlight);
        break;
    case VK_ESCAPE:
    case VK_BACK:
        state.Finish(PopupOutcome{});
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (state.options.canSwitch) {
            // The outcome does not say which of the two keys was pressed; without canSwitch both
            // are swallowed.
            state.Finish(PopupOutcome{PopupOutcome::Kind::OtherSide, 0, 0});
        }
        break;
    case VK_F1:
    case VK_F2:
        state.Finish(PopupOutcome{PopupOutcome::Kind::SoftKey, 0, key == VK_F1 ? 0 : 1});
        break;
    default:
        if (key >= '1' && key <= '9') {
            // In a menu of item, separator, item, the key '2' gives index 2. A digit beyond the
            // last item gives -1, which Choose ignores.
            state.Choose(NthItem(*menu, static_cast<int>(key - '0')));
        }
        break;
    }
}

// The pen beside the popup closes it; on the soft-key bar it presses that soft key.
void PenDownOutside(PopupState& state, POINT client) {
    POINT screen = client;
    // The bar's position is known in screen coordinates, while pen positions come relative to the
    // popup.
    ClientToScreen(state.window, &screen);
    if (screen.y >= display::kScreenHeight - display::kSoftKeyBarHeight) {
        int key = screen.x < display::kScreenWidth / 2 ? 0 : 1;
        state.Finish(PopupOutcome{PopupOutcome::Kind::SoftKey, 0, key});
    } else {
        state.Finish(PopupOutcome{});
    }
}

void Pen(PopupState& state, UINT message, LPARAM position) {
    // The signed macros matter: under capture the pen can be left of or above the popup, where the
    // coordinates are negative.
    POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    int item = state.layout.ItemAt(point);
    switch (message) {
    case WM_LBUTTONDOWN:
        // Remembers where the press began. A release chooses only after a press inside, so lifting
        // the pen from a press made before the popup opened picks nothing.
        state.penDownInside = item >= 0;
        if (item < 0) {
            PenDownOutside(state, point);
        } else {
            state.Highlight(item);
        }
        break;
    // Dragging moves the highlight; off the rows it stays on the last item touched.
    case WM_MOUSEMOVE:
        if (state.penDownInside && item >= 0) {
            state.Highlight(item);
        }
        break;
    // PopupProc passes on only three messages, so this is WM_LBUTTONUP. Lifting the pen off the
    // rows chooses nothing and leaves the popup open.
    default:
        if (state.penDownInside && item >= 0) {
            state.Choose(item);
        }
        state.penDownInside = false;
        break;
    }
}

LRESULT CALLBACK PopupProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PopupState* state = OpenPopup();
    // False while the window is being created and after tracking has ended, when there is no state
    // for it to change.
    bool mine = state != nullptr && state->window == window;
    switch (message) {
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_KEYDOWN:
        if (mine) {
            KeyDown(*state, static_cast<UINT>(wParam));
        }
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        if (mine) {
            // A double-click message stands in for a second press, so it is handled as one.
            Pen(*state, message == WM_LBUTTONDBLCLK ? WM_LBUTTONDOWN : message, lParam);
        }
        return 0;
    case WM_CAPTURECHANGED:
        if (mine) {
            // Without the capture, taps beside the popup would go unnoticed, so its loss cancels
            // the popup.
            state->Finish(PopupOutcome{});
        }
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

LPCWSTR PopupClass() {
    return platform::menu::RegisteredClass(kClassName, PopupProc);
}

HFONT PopupFont() {
    // Made once on first use and then shared by measuring and painting, so callers must not delete
    // it.
    static HFONT font = [] {
        LOGFONTW description{};
        description.lfHeight = kFontHeight;
        return font::CreateDesktopFont(description);
    }();
    return font;
}

} // namespace platform::menu
