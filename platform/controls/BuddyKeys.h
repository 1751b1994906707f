// An up-down control takes two arrow keys of its buddy by subclassing the buddy: those keys
// step the up-down control, every other message goes on to the buddy's own procedure.
#pragma once

#include "platform/window/Window.h"

namespace platform::controls {

using BuddyKeyHandler = void (*)(HWND upDown, UINT key);

void TakeBuddyKeys(HWND upDown, HWND buddy, UINT firstKey, UINT secondKey, BuddyKeyHandler handler);
// Gives the keys back; the buddy's procedure is restored unless someone subclassed it since,
// in which case the subclass stays in the chain and passes everything on.
void ReleaseBuddyKeys(HWND upDown);

} // namespace platform::controls
