// The Back key: sending the program to the background, and handing an overridden Back to
// the focus.
#include "platform/display/Screen.h"
#include "platform/shelllib/ShellLib.h"
#include "platform/window/Window.h"

BOOL SHNavigateBack() {
    platform::display::Current().SendToBackground();
    return TRUE;
}

void SHSendBackToFocusWindow(UINT message, WPARAM, LPARAM lParam) {
    HWND focus = GetFocus();
    if (message != WM_HOTKEY || HIWORD(lParam) != VK_ESCAPE || focus == nullptr) {
        return;
    }
    if ((SendMessageW(focus, WM_GETDLGCODE, VK_BACK, 0) & DLGC_WANTCHARS) == 0) {
        return;
    }
    bool released = (LOWORD(lParam) & MOD_KEYUP) != 0;
    // The key message's lParam: repeat count 1, and for the release the previous state
    // and transition bits.
    SendMessageW(focus, released ? WM_KEYUP : WM_KEYDOWN, VK_BACK, released ? 0xC0000001 : 1);
}
