// "msctls_updown32": two arrows that step a position within a range. The buddy window shows
// the position: a list box buddy makes a spin box, its selected row being the position and
// its rows the range; with UDS_SETBUDDYINT another buddy shows it as its text. UDS_AUTOBUDDY
// takes the window created just before as buddy, UDS_ALIGNRIGHT places the control over the
// buddy's right end (the buddy gives up that width), UDS_ARROWKEYS lets the buddy's arrow
// keys step (left and right for UDS_HORZ, else up and down), and UDS_WRAP wraps at the ends.
// UDS_EXPANDABLE, the handheld's expanding list, is not offered.

#include "platform/controls/BuddyKeys.h"
#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlPainter.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/Controls.h"
#include "platform/gdi/Gdi.h"
#include "platform/window/ClassTable.h"

#include <algorithm>
#include <string>

namespace platform::controls {

namespace {

struct UpDownState : ControlState {
    HWND buddy = nullptr;
    int lower = 0;
    int upper = 100;
    int position = 0;
};

DWORD Style(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

bool IsListBox(HWND window) {
    WCHAR name[16] = {};
    GetClassNameW(window, name, 16);
    return platform::window::EqualsIgnoringCase(name, WC_LISTBOXW);
}

int ReadPosition(const UpDownState& state) {
    if (state.buddy != nullptr && IsListBox(state.buddy)) {
        return static_cast<int>(SendMessageW(state.buddy, LB_GETCURSEL, 0, 0));
    }
    return state.position;
}

void WritePosition(HWND window, UpDownState& state, int position) {
    state.position = position;
    if (state.buddy == nullptr) {
        return;
    }
    if (IsListBox(state.buddy)) {
        SendMessageW(state.buddy, LB_SETCURSEL, static_cast<WPARAM>(position), 0);
        if ((GetWindowLongW(state.buddy, GWL_STYLE) & LBS_NOTIFY) != 0) {
            NotifyParent(state.buddy, LBN_SELCHANGE);
        }
    } else if ((Style(window) & UDS_SETBUDDYINT) != 0) {
        std::string digits = std::to_string(position);
        std::u16string text(digits.begin(), digits.end());
        SetWindowTextW(state.buddy, text.c_str());
    }
}

// The range of a list box buddy is its rows.
std::pair<int, int> Range(const UpDownState& state) {
    if (state.buddy != nullptr && IsListBox(state.buddy)) {
        return {0, static_cast<int>(SendMessageW(state.buddy, LB_GETCOUNT, 0, 0)) - 1};
    }
    return {std::min(state.lower, state.upper), std::max(state.lower, state.upper)};
}

void Step(HWND window, UpDownState& state, int delta) {
    auto [low, high] = Range(state);
    if (high < low) {
        return;
    }
    int current = ReadPosition(state);
    int next = current + delta;
    if (next < low || next > high) {
        bool wrap = (Style(window) & UDS_WRAP) != 0;
        next = wrap ? (next < low ? high : low) : std::clamp(next, low, high);
    }
    if (next != current) {
        WritePosition(window, state, next);
    }
}

void PlaceBesideBuddy(HWND window, HWND buddy) {
    RECT rect{};
    GetWindowRect(buddy, &rect);
    MapWindowPoints(nullptr, GetParent(buddy), reinterpret_cast<POINT*>(&rect), 2);
    RECT own{};
    GetClientRect(window, &own);
    int width = own.right;
    int buddyWidth = std::max<int>(0, rect.right - rect.left - width);
    SetWindowPos(buddy, nullptr, 0, 0, buddyWidth, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(window, nullptr, rect.left + buddyWidth, rect.top, width, rect.bottom - rect.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void StepFromKey(HWND window, UINT key) {
    auto* state = static_cast<UpDownState*>(StateOf(window));
    bool horizontal = (Style(window) & UDS_HORZ) != 0;
    UINT decrease = horizontal ? VK_LEFT : VK_DOWN;
    if (state != nullptr) {
        Step(window, *state, key == decrease ? -1 : 1);
    }
}

HWND SetBuddy(HWND window, UpDownState& state, HWND buddy) {
    HWND previous = state.buddy;
    ReleaseBuddyKeys(window);
    state.buddy = IsWindow(buddy) ? buddy : nullptr;
    if (state.buddy == nullptr) {
        return previous;
    }
    DWORD style = Style(window);
    if ((style & UDS_ALIGNRIGHT) != 0) {
        PlaceBesideBuddy(window, state.buddy);
    }
    if ((style & UDS_ARROWKEYS) != 0) {
        bool horizontal = (style & UDS_HORZ) != 0;
        TakeBuddyKeys(window, state.buddy, horizontal ? VK_LEFT : VK_UP,
                      horizontal ? VK_RIGHT : VK_DOWN, StepFromKey);
    }
    return previous;
}

// Draws a small filled triangle pointing left, right, up or down, centred in the rectangle.
void DrawArrow(HDC dc, const RECT& area, UINT direction, COLORREF colour) {
    int cx = (area.left + area.right) / 2;
    int cy = (area.top + area.bottom) / 2;
    int size = std::max(1, std::min<int>(area.right - area.left, area.bottom - area.top) / 3);
    POINT points[3];
    switch (direction) {
    case VK_LEFT:
        points[0] = {cx - size, cy}, points[1] = {cx + size, cy - size * 2};
        points[2] = {cx + size, cy + size * 2};
        break;
    case VK_RIGHT:
        points[0] = {cx + size, cy}, points[1] = {cx - size, cy - size * 2};
        points[2] = {cx - size, cy + size * 2};
        break;
    case VK_UP:
        points[0] = {cx, cy - size}, points[1] = {cx - size * 2, cy + size};
        points[2] = {cx + size * 2, cy + size};
        break;
    default:
        points[0] = {cx, cy + size}, points[1] = {cx - size * 2, cy - size};
        points[2] = {cx + size * 2, cy - size};
        break;
    }
    HBRUSH brush = CreateSolidBrush(colour);
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, pen);
    Polygon(dc, points, 3);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(pen);
}

// The first half of the control (left, or top) and the second.
std::pair<RECT, RECT> Halves(const RECT& client, bool horizontal) {
    if (horizontal) {
        int middle = client.right / 2;
        return {RECT{0, 0, middle, client.bottom}, RECT{middle, 0, client.right, client.bottom}};
    }
    int middle = client.bottom / 2;
    return {RECT{0, 0, client.right, middle}, RECT{0, middle, client.right, client.bottom}};
}

void Paint(HWND window, const UpDownState& state) {
    ControlPainter painter(window, state, WM_CTLCOLORSTATIC);
    bool horizontal = (Style(window) & UDS_HORZ) != 0;
    auto [first, second] = Halves(painter.Client(), horizontal);
    DrawArrow(painter.Dc(), first, horizontal ? VK_LEFT : VK_UP, painter.TextColour());
    DrawArrow(painter.Dc(), second, horizontal ? VK_RIGHT : VK_DOWN, painter.TextColour());
}

// Left or top half: towards the start (left steps down, up steps up, as the arrows show).
void Tap(HWND window, UpDownState& state, LPARAM point) {
    bool horizontal = (Style(window) & UDS_HORZ) != 0;
    RECT client{};
    GetClientRect(window, &client);
    bool firstHalf = horizontal ? GET_X_LPARAM(point) < client.right / 2
                                : GET_Y_LPARAM(point) < client.bottom / 2;
    Step(window, state, (firstHalf == horizontal) ? -1 : 1);
}

LRESULT Handle(HWND window, UpDownState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if ((Style(window) & UDS_AUTOBUDDY) != 0) {
            SetBuddy(window, state, GetWindow(window, GW_HWNDPREV));
        }
        return 0;
    case WM_DESTROY:
        ReleaseBuddyKeys(window);
        return 0;
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_LBUTTONDOWN:
        Tap(window, state, lParam);
        return 0;
    case UDM_SETBUDDY:
        return reinterpret_cast<LRESULT>(SetBuddy(window, state, reinterpret_cast<HWND>(wParam)));
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state.buddy);
    case UDM_SETRANGE:
        state.upper = static_cast<SHORT>(LOWORD(lParam));
        state.lower = static_cast<SHORT>(HIWORD(lParam));
        return 0;
    case UDM_GETRANGE:
        return MAKELRESULT(state.upper, state.lower);
    case UDM_SETPOS: {
        int previous = ReadPosition(state);
        auto [low, high] = Range(state);
        WritePosition(
            window, state,
            std::clamp<int>(static_cast<SHORT>(LOWORD(lParam)), low, std::max(low, high)));
        return previous;
    }
    case UDM_GETPOS:
        return MAKELRESULT(ReadPosition(state), 0);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void RegisterUpDown() {
    RegisterControlClass(UPDOWN_CLASSW, ControlProcedure<UpDownState, Handle>);
}

} // namespace platform::controls
