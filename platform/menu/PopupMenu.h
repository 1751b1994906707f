// A popup menu shown above the soft-key bar at its left or right edge, with its own modal
// loop. The highlight starts on the first item; up and down move it over the items
// (separators passed over, wrapping round), Enter or a tap chooses, the digits 1 to 9
// choose the n-th item; grayed items cannot be chosen. Back closes the popup; Left and
// Right, the soft keys and taps on the soft-key bar are handed back to the bar.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

namespace platform::menu {

enum class PopupSide { Left, Right };

struct PopupOptions {
    PopupSide side = PopupSide::Left;
    bool canSwitch = false; // Left and Right turn to the other soft key's popup
};

struct PopupOutcome {
    enum class Kind {
        Chosen,    // command: the chosen item's command
        Cancelled, // Back, a tap beside the popup, or the menu or owner went away
        SoftKey,   // softKey: the soft key pressed or tapped, 0 left, 1 right
        OtherSide, // Left or Right
        Quit,      // a WM_QUIT ended the loop; it has been posted again
    };
    Kind kind = Kind::Cancelled;
    UINT command = 0;
    int softKey = 0;
};

// Shows the menu and returns once the user is done with it. The menu's states and
// captions are read as it paints, so changes made meanwhile show.
PopupOutcome TrackPopup(HMENU menu, HWND owner, const PopupOptions& options);

// While a popup is open it takes every key: this hands it one and says whether it did.
bool PopupTakesKey(UINT key, bool down);

struct PopupItemState {
    std::u16string text;
    bool separator = false;
    bool enabled = false;
    bool checked = false;
    bool highlighted = false;
};

// The items of the open popup; empty when none is open.
std::vector<PopupItemState> OpenPopupItems();
// The open popup's window, or null.
HWND OpenPopupWindow();

} // namespace platform::menu
