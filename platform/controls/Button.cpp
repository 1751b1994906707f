// "BUTTON": push buttons and check boxes. A check box toggles (BS_AUTOCHECKBOX) and reports
// BN_CLICKED on Space, on Enter and on a tap released over it; it draws on the colours of
// WM_CTLCOLORSTATIC, as static texts do, a push button on those of WM_CTLCOLORBTN.

#include "platform/controls/ControlClasses.h"
#include "platform/controls/ControlPainter.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/Controls.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>
#include <string>

namespace platform::controls {

namespace {

constexpr int kBoxSize = 11;
constexpr int kBoxGap = 4;

// check holds BST_CHECKED or BST_UNCHECKED and nothing else. penDown lasts from a press to its
// release or the loss of the capture, and draws a push button sunken.
struct ButtonState : ControlState {
    WPARAM check = BST_UNCHECKED;
    bool penDown = false;
};

// The button type is a number in the low style bits and not a set of flags, so callers compare the
// masked value as a whole.
DWORD Kind(HWND window) {
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsCheckBox(HWND window) {
    DWORD kind = Kind(window);
    return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX;
}

// Keys, pen and BM_CLICK all end here. The toggle comes before the notification, so a parent that
// sends BM_GETCHECK from its handler reads the new state. A BS_CHECKBOX keeps its state until
// BM_SETCHECK changes it.
void Click(HWND window, ButtonState& state) {
    if (Kind(window) == BS_AUTOCHECKBOX) {
        state.check = state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        InvalidateRect(window, nullptr, FALSE);
    }
    NotifyParent(window, BN_CLICKED);
}

void DrawCheckMark(HDC dc, const RECT& box, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 2, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    // The offsets fit a box of kBoxSize: with its corner at 0, 3 the stroke runs from 2, 8 through
    // 4, 11 to 9, 5.
    POINT mark[] = {
        {box.left + 2, box.top + 5}, {box.left + 4, box.top + 8}, {box.left + 9, box.top + 2}};
    Polyline(dc, mark, 3);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void PaintCheckBox(HWND window, const ButtonState& state) {
    ControlPainter painter(window, state, WM_CTLCOLORSTATIC);
    HDC dc = painter.Dc();
    const RECT& client = painter.Client();
    // A client 20 high puts the box at 4; one only 8 high shrinks the box to 8 and puts it at 0.
    int size = std::min<int>(kBoxSize, client.bottom);
    int top = (client.bottom - size) / 2;
    RECT box{0, top, size, top + size};
    // The frame is a filled square with a smaller one in the window colour laid over it, which
    // leaves one pixel on each side.
    HBRUSH frame = CreateSolidBrush(painter.TextColour());
    FillRect(dc, &box, frame);
    RECT inside{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    FillRect(dc, &inside, GetSysColorBrush(COLOR_WINDOW));
    DeleteObject(frame);
    if (state.check == BST_CHECKED) {
        DrawCheckMark(dc, box, painter.TextColour());
    }
    bool multiline = (GetWindowLongW(window, GWL_STYLE) & BS_MULTILINE) != 0;
    RECT text{size + kBoxGap, 0, client.right, client.bottom};
    std::u16string caption = WindowText(window);
    // DT_VCENTER works for a single line only, so a wrapped caption has to be measured first.
    UINT format = multiline ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER;
    if (multiline) {
        // A wrapped caption is centred vertically as a block.
        RECT measured = text;
        // DT_CALCRECT measures without drawing. A block 30 high in a client of 50 starts at 10;
        // one higher than the client starts at 0, which keeps its first lines in view.
        int height = DrawTextW(dc, caption.c_str(), -1, &measured, format | DT_CALCRECT);
        text.top = std::max<LONG>(0, (client.bottom - height) / 2);
    }
    DrawTextW(dc, caption.c_str(), -1, &text, format);
    if (GetFocus() == window) {
        RECT focus{size + kBoxGap - 1, 0, client.right, client.bottom};
        DrawFocusRect(dc, &focus);
    }
}

void PaintPushButton(HWND window, const ButtonState& state) {
    ControlPainter painter(window, state, WM_CTLCOLORBTN);
    RECT edge = painter.Client();
    // The frame takes the outermost pixel, so the edge moves in by one and does not cover it.
    if (GetFocus() == window || Kind(window) == BS_DEFPUSHBUTTON) {
        painter.FrameClient();
        edge = RECT{edge.left + 1, edge.top + 1, edge.right - 1, edge.bottom - 1};
    }
    DrawEdge(painter.Dc(), &edge, state.penDown ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    std::u16string caption = WindowText(window);
    RECT text = painter.Client();
    SetBkMode(painter.Dc(), TRANSPARENT);
    DrawTextW(painter.Dc(), caption.c_str(), -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

bool IsInside(HWND window, LPARAM point) {
    RECT client{};
    GetClientRect(window, &client);
    // The coordinates are signed: under capture the pen may be released left of or above the
    // window, which gives negative values.
    int x = GET_X_LPARAM(point);
    int y = GET_Y_LPARAM(point);
    return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

LRESULT PenUp(HWND window, ButtonState& state, LPARAM point) {
    // A release whose press began elsewhere or was cancelled does not click.
    if (!state.penDown) {
        return 0;
    }
    state.penDown = false;
    ReleaseCapture();
    InvalidateRect(window, nullptr, FALSE);
    if (IsInside(window, point)) {
        // Click comes last, since it runs the parent's handler; press, capture and repaint are
        // settled by then.
        Click(window, state);
    }
    return 0;
}

LRESULT DialogCode(HWND window) {
    if (IsCheckBox(window)) {
        return DLGC_BUTTON;
    }
    // A dialog tells from these codes which push button is its default one.
    return DLGC_BUTTON |
           (Kind(window) == BS_DEFPUSHBUTTON ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
}

LRESULT Handle(HWND window, ButtonState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        if (IsCheckBox(window)) {
            PaintCheckBox(window, state);
        } else {
            PaintPushButton(window, state);
        }
        return 0;
    case WM_SETTEXT:
        return SetTextAndRepaint(window, wParam, lParam);
    case WM_GETDLGCODE:
        return DialogCode(window);
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // The focus mark is part of the painted picture, so gaining and losing the focus both
        // repaint.
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE || wParam == VK_RETURN) {
            Click(window, state);
        }
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(window);
        // The capture brings the release here even when the pen has left the button.
        SetCapture(window);
        state.penDown = true;
        InvalidateRect(window, nullptr, FALSE);
        return 0;
    case WM_LBUTTONUP:
        return PenUp(window, state, lParam);
    case WM_CAPTURECHANGED:
        // Losing the capture cancels the press: a WM_LBUTTONUP that follows finds penDown false.
        state.penDown = false;
        return 0;
    case BM_GETCHECK:
        return static_cast<LRESULT>(state.check);
    case BM_SETCHECK:
        if (state.check != wParam) {
            // Values other than BST_CHECKED are stored as BST_UNCHECKED. Unlike Click, this sends
            // the parent no BN_CLICKED.
            state.check = wParam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
            InvalidateRect(window, nullptr, FALSE);
        }
        return 0;
    case BM_CLICK:
        Click(window, state);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void RegisterButton() {
    RegisterControlClass(WC_BUTTONW, ControlProcedure<ButtonState, Handle>);
}

} // namespace platform::controls
