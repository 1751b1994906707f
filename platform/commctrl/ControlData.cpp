/*
 * Holds the plumbing the common controls share: a window class with room for one state pointer,
 * access to that pointer, notifications to the parent, and small text and font helpers. A class
 * must be registered here before its windows can store a pointer, since registration reserves the
 * bytes that store and load use.
 */
#include "platform/commctrl/ControlData.h"

#include "platform/font/Text.h"
#include "platform/gdi/Gdi.h"

#include <algorithm>

namespace platform::commctrl {

void RegisterControlClass(LPCWSTR name, WNDPROC procedure, UINT classStyle) {
    WNDCLASSW existing{};
    // Makes repeated registration harmless: the first procedure and style registered under a name
    // stay in force.
    if (GetClassInfoW(nullptr, name, &existing)) {
        return;
    }
    WNDCLASSW description{};
    description.style = CS_GLOBALCLASS | classStyle;
    description.lpfnWndProc = procedure;
    // Exactly the one pointer kept at offset 0; without these bytes StoreControlData would have
    // nowhere to write.
    description.cbWndExtra = sizeof(void*);
    description.lpszClassName = name;
    RegisterClassW(&description);
}

void StoreControlData(HWND window, void* data) {
    SetWindowLongPtrW(window, 0, reinterpret_cast<LONG_PTR>(data));
}

void* LoadControlData(HWND window) {
    return reinterpret_cast<void*>(GetWindowLongPtrW(window, 0));
}

LRESULT NotifyParent(HWND control, NMHDR& header, UINT code) {
    header.hwndFrom = control;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control));
    header.code = code;
    HWND parent = GetParent(control);
    if (parent == nullptr) {
        return 0;
    }
    // The header is passed by address and the send is synchronous, so it can live on the caller's
    // stack and bring back what the parent writes into it.
    return SendMessageW(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void CopyText(const std::u16string& text, LPWSTR buffer, int capacity) {
    if (buffer == nullptr || capacity <= 0) {
        return;
    }
    // One place is kept for the terminator: capacity 4 takes "abc" of "abcdef".
    std::size_t count = std::min(text.size(), static_cast<std::size_t>(capacity - 1));
    std::copy_n(text.begin(), count, buffer);
    buffer[count] = 0;
}

HFONT FontOrSystem(HFONT chosen) {
    return chosen != nullptr ? chosen : reinterpret_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

int FontHeight(HWND control, HFONT font) {
    HDC dc = GetDC(control);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    // The earlier font goes back before the DC is released, so the DC does not keep the caller's
    // font selected.
    SelectObject(dc, previous);
    ReleaseDC(control, dc);
    return metrics.tmHeight;
}

} // namespace platform::commctrl
