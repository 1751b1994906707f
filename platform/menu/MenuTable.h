// The menus behind the HMENU handles. A handle is never given out twice, so a stale handle
// stays invalid. A popup belongs to the one menu it was added to and goes with it.
#pragma once

#include "platform/menu/Menu.h"

#include <string>
#include <vector>

namespace platform::menu {

struct MenuItem {
    UINT type = MFT_STRING; // MFT_STRING or MFT_SEPARATOR
    UINT state = 0;         // MFS_GRAYED, MFS_CHECKED
    UINT id = 0;
    HMENU submenu = nullptr;
    std::u16string text;
    ULONG_PTR data = 0;

    bool IsSeparator() const { return (type & MFT_SEPARATOR) != 0; }
    bool IsEnabled() const { return (state & MFS_GRAYED) == 0; }
    bool IsChecked() const { return (state & MFS_CHECKED) != 0; }
};

// The state an item keeps from MF_ or MFS_ flags: grayed and disabled look and act alike
// here, so either makes the item MFS_GRAYED.
inline UINT ItemState(UINT flags) {
    return ((flags & MFS_GRAYED) != 0 ? MFS_GRAYED : 0) | (flags & MFS_CHECKED);
}

struct Menu {
    std::vector<MenuItem> items;
    HMENU owner = nullptr; // the menu that holds this one as a popup
};

HMENU NewMenu();
// The menu of a handle; null with ERROR_INVALID_MENU_HANDLE when it names none.
Menu* FindMenu(HMENU handle);
// Forgets the menu and its popups, and takes it out of the menu that held it.
void DeleteMenu(HMENU handle);
// True when `menu` is `candidate` or lies inside it.
bool IsWithin(HMENU menu, HMENU candidate);

// An item by position, or by command in the menu and its popups (separators and popups
// are not commands); null with ERROR_MENU_ITEM_NOT_FOUND when there is none.
MenuItem* FindItem(HMENU handle, UINT item, bool byPosition);

} // namespace platform::menu
