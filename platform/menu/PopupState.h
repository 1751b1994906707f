// The open popup, shared by its tracking loop and its window procedure.
#pragma once

#include "platform/menu/PopupLayout.h"
#include "platform/menu/PopupMenu.h"

namespace platform::menu {

struct PopupState {
    HMENU menu = nullptr;
    HWND owner = nullptr;
    HWND window = nullptr;
    PopupOptions options;
    PopupLayout layout;
    int highlight = -1;
    bool penDownInside = false;
    bool done = false;
    PopupOutcome outcome;

    // The menu, or null (and the popup closes) when it went away or changed its length.
    const Menu* LiveMenu();
    void Finish(const PopupOutcome& result);
    // Chooses an item if it can be chosen: enabled, not a separator, not a popup.
    void Choose(int item);
    void Highlight(int item);
};

// The open popup, or null.
PopupState* OpenPopup();

// The window class of popups (registered when missing).
LPCWSTR PopupClass();
HFONT PopupFont();

} // namespace platform::menu
