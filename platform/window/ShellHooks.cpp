/*
 * Keeps one key hook and one foreground hook for the shell; setting another replaces it, and null
 * switches it off.
 */
#include "platform/window/ShellHooks.h"

#include "platform/window/WindowManager.h"

namespace platform::window {

namespace {

KeyHook keyHook = nullptr;
ForegroundHook foregroundHook = nullptr;

} // namespace

void SetKeyHook(KeyHook hook) {
    keyHook = hook;
}

void SetForegroundHook(ForegroundHook hook) {
    foregroundHook = hook;
}

void MarkAsDesktopBar(HWND window) {
    if (Window* bar = Manager().Find(window)) {
        bar->desktopBar = true;
    }
}

bool OfferKeyToShell(UINT key, bool down) {
    // With no hook set the answer is false, so the window manager routes the key itself.
    return keyHook != nullptr && keyHook(key, down);
}

void TellShellForegroundChanged() {
    if (foregroundHook != nullptr) {
        foregroundHook();
    }
}

} // namespace platform::window
