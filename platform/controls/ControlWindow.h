// What every standard control shares: its state object behind the window's extra bytes, the
// font it was given with WM_SETFONT, the colours its parent hands out through WM_CTLCOLOR*,
// and notifications to the parent.
#pragma once

#include "platform/window/Window.h"

#include <string>

namespace platform::controls {

// The state every control keeps; each control class derives its own from it.
struct ControlState {
    virtual ~ControlState() = default;
    HFONT font = nullptr; // not owned; null for the system font
};

// The handler of one control class, called with the control's state.
template <class State>
using ControlHandler = LRESULT (*)(HWND window, State& state, UINT message, WPARAM wParam,
                                   LPARAM lParam);

// Answers the messages every control treats alike (fonts, enabling, text changes); false when
// the message is not one of them.
bool HandleCommonMessage(HWND window, ControlState& state, UINT message, WPARAM wParam,
                         LPARAM lParam, LRESULT& result);
void AttachState(HWND window, ControlState* state);
ControlState* StateOf(HWND window);
void DetachState(HWND window);

// The window procedure of a control class: the state lives from WM_NCCREATE to WM_NCDESTROY.
template <class State, ControlHandler<State> Handle>
LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        AttachState(window, new State());
    }
    auto* state = static_cast<State*>(StateOf(window));
    if (state == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    LRESULT result = 0;
    if (!HandleCommonMessage(window, *state, message, wParam, lParam, result)) {
        result = Handle(window, *state, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        DetachState(window);
    }
    return result;
}

// Registers the class of a control whose state is State, unless the name is taken.
void RegisterControlClass(LPCWSTR name, WNDPROC procedure);

// The font the control draws with: its own, else the system font.
HGDIOBJ FontOf(const ControlState& state);
// The window's whole text.
std::u16string WindowText(HWND window);
// WM_SETTEXT for a control that paints its window text: stores it and repaints.
LRESULT SetTextAndRepaint(HWND window, WPARAM wParam, LPARAM lParam);

// Sends WM_COMMAND with the control's id and the notification code to its parent.
void NotifyParent(HWND control, WORD code);

} // namespace platform::controls
