// "STATIC": a text (left, centred or right, optionally centred vertically on one line) or a
// bitmap (SS_BITMAP). A bitmap named by the template is loaded from the dialog's module and
// owned by the control; one given with STM_SETIMAGE stays the caller's. A template bitmap
// that the module lacks leaves the control empty.

#include "platform/controls/ControlClasses.h"

#include "platform/controls/ControlPainter.h"
#include "platform/controls/ControlWindow.h"
#include "platform/controls/Controls.h"
#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"
#include "platform/module/Module.h"

namespace platform::controls {

namespace {

struct StaticState : ControlState {
    ~StaticState() override {
        if (ownedBitmap != nullptr) {
            DeleteObject(ownedBitmap);
        }
    }
    HBITMAP bitmap = nullptr;
    HBITMAP ownedBitmap = nullptr;
};

bool IsBitmapStatic(HWND window) {
    return (GetWindowLongW(window, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP;
}

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP description{};
    if (bitmap == nullptr || GetObjectW(bitmap, sizeof description, &description) == 0) {
        return SIZE{0, 0};
    }
    return SIZE{description.bmWidth, description.bmHeight};
}

// A picture control takes its picture's size, except when it centres the picture.
void FitToBitmap(HWND window, HBITMAP bitmap) {
    SIZE size = BitmapSize(bitmap);
    if (bitmap != nullptr && (GetWindowLongW(window, GWL_STYLE) & SS_CENTERIMAGE) == 0) {
        SetWindowPos(window, nullptr, 0, 0, size.cx, size.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    InvalidateRect(window, nullptr, FALSE);
}

// The template names a picture by number as the text 0xFFFF, number.
void LoadTemplateBitmap(HWND window, StaticState& state, const CREATESTRUCTW& create) {
    LPCWSTR name = create.lpszName;
    if (name == nullptr || name[0] != 0xFFFF) {
        return;
    }
    state.ownedBitmap = static_cast<HBITMAP>(
        LoadImageW(create.hInstance, MAKEINTRESOURCEW(name[1]), IMAGE_BITMAP, 0, 0, 0));
    state.bitmap = state.ownedBitmap;
    DefWindowProcW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(u""));
    FitToBitmap(window, state.bitmap);
}

LRESULT SetImage(HWND window, StaticState& state, WPARAM type, LPARAM image) {
    if (type != IMAGE_BITMAP) {
        return 0;
    }
    HBITMAP previous = state.bitmap;
    if (state.ownedBitmap != nullptr) {
        // The template's picture goes with its replacement, as nobody else holds it.
        DeleteObject(state.ownedBitmap);
        state.ownedBitmap = nullptr;
        previous = nullptr;
    }
    state.bitmap = reinterpret_cast<HBITMAP>(image);
    FitToBitmap(window, state.bitmap);
    return reinterpret_cast<LRESULT>(previous);
}

void PaintBitmap(const ControlPainter& painter, HBITMAP bitmap, DWORD style) {
    SIZE size = BitmapSize(bitmap);
    if (size.cx == 0) {
        return;
    }
    const RECT& client = painter.Client();
    int x = 0;
    int y = 0;
    if ((style & SS_CENTERIMAGE) != 0) {
        x = (client.right - size.cx) / 2;
        y = (client.bottom - size.cy) / 2;
    }
    HDC source = CreateCompatibleDC(painter.Dc());
    HGDIOBJ previous = SelectObject(source, bitmap);
    BitBlt(painter.Dc(), x, y, size.cx, size.cy, source, 0, 0, SRCCOPY);
    SelectObject(source, previous);
    DeleteDC(source);
}

UINT TextFormat(DWORD style) {
    UINT format = 0;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format = DT_CENTER;
        break;
    case SS_RIGHT:
        format = DT_RIGHT;
        break;
    default:
        format = DT_LEFT;
        break;
    }
    return format | ((style & SS_CENTERIMAGE) != 0 ? DT_SINGLELINE | DT_VCENTER : DT_WORDBREAK);
}

void Paint(HWND window, const StaticState& state) {
    ControlPainter painter(window, state, WM_CTLCOLORSTATIC);
    DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
    if (IsBitmapStatic(window)) {
        PaintBitmap(painter, state.bitmap, style);
        return;
    }
    std::u16string text = WindowText(window);
    RECT area = painter.Client();
    if (!text.empty()) {
        DrawTextW(painter.Dc(), text.c_str(), static_cast<int>(text.size()), &area,
                  TextFormat(style));
    }
}

LRESULT Handle(HWND window, StaticState& state, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        if (IsBitmapStatic(window)) {
            LoadTemplateBitmap(window, state, *reinterpret_cast<CREATESTRUCTW*>(lParam));
        }
        return 0;
    case WM_PAINT:
        Paint(window, state);
        return 0;
    case WM_SETTEXT:
        return SetTextAndRepaint(window, wParam, lParam);
    case STM_SETIMAGE:
        return SetImage(window, state, wParam, lParam);
    case STM_GETIMAGE:
        return wParam == IMAGE_BITMAP ? reinterpret_cast<LRESULT>(state.bitmap) : 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

void RegisterStatic() {
    RegisterControlClass(WC_STATICW, ControlProcedure<StaticState, Handle>);
}

} // namespace platform::controls
