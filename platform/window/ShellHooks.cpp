#include "platform/window/ShellHooks.h"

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

bool OfferKeyToShell(UINT key, bool down) {
    return keyHook != nullptr && keyHook(key, down);
}

void TellShellForegroundChanged() {
    if (foregroundHook != nullptr) {
        foregroundHook();
    }
}

} // namespace platform::window
