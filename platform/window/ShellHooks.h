// Where the shell library meets the window manager: it sees each key before the window
// manager routes it (the soft keys and an open popup menu take keys from anywhere in the
// program) and hears when the foreground window changes (the soft-key bar shows the
// foreground window's keys).
#pragma once

#include "platform/WinTypes.h"

namespace platform::window {

// Returns true when it took the key; the window manager then routes nothing.
using KeyHook = bool (*)(UINT key, bool down);
using ForegroundHook = void (*)();

void SetKeyHook(KeyHook hook);
void SetForegroundHook(ForegroundHook hook);

// The shell's soft-key bar, like the status bar, belongs to the desktop: no program made it,
// so no program is counted as leaving it alive.
void MarkAsDesktopBar(HWND window);

// For the window manager: offers a key (after the desktop keys became the handheld's).
bool OfferKeyToShell(UINT key, bool down);
// For the window manager: the foreground window, or its caption, changed.
void TellShellForegroundChanged();

} // namespace platform::window
