// The state object of a common control, kept behind the first extra bytes of its window
// from WM_NCCREATE to WM_NCDESTROY, and the class registration that reserves those bytes.
#pragma once

#include "platform/window/Window.h"

#include <string>

namespace platform::commctrl {

// Registers a global class whose windows keep one pointer in their extra bytes, unless the
// name is registered already.
void RegisterControlClass(LPCWSTR name, WNDPROC procedure, UINT classStyle);

void StoreControlData(HWND window, void* data);
void* LoadControlData(HWND window);

// The window procedure of a control whose state is State: State(HWND) is made on
// WM_NCCREATE, asked State::Handle for every message and deleted after WM_NCDESTROY.
template <class State>
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        StoreControlData(window, new State(window));
    }
    auto* state = static_cast<State*>(LoadControlData(window));
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = state->Handle(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        StoreControlData(window, nullptr);
        delete state;
    }
    return result;
}

// Sends WM_NOTIFY with the control's identifier to its parent; 0 without a parent.
LRESULT NotifyParent(HWND control, NMHDR& header, UINT code);

// Copies as much of text as fits in capacity characters, always terminated; nothing for a
// null buffer or no room.
void CopyText(const std::u16string& text, LPWSTR buffer, int capacity);

// The font a control draws with: the one WM_SETFONT gave it, else the system font.
HFONT FontOrSystem(HFONT chosen);

// The character height of font, measured on the control's DC.
int FontHeight(HWND control, HFONT font);

} // namespace platform::commctrl
