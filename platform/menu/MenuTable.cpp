/*
 * Keeps every menu in one table keyed by handle number and answers lookups, searches and deletions
 * on it. Menus are linked both ways by handles: an item names its popup, and the popup names its
 * owner. DeleteMenu has to undo both directions. Each Menu is held through a unique_ptr, so its
 * address survives growth of the table, but a MenuItem pointer lasts only until its menu's item
 * list changes.
 */
#include "platform/menu/MenuTable.h"

#include "platform/kernel/LastError.h"

#include <memory>
#include <unordered_map>

namespace platform::menu {

namespace {

struct Table {
    std::unordered_map<ULONG_PTR, std::unique_ptr<Menu>> menus;
    ULONG_PTR next = 0x20000;
};

Table& Menus() {
    static Table table;
    return table;
}

ULONG_PTR Key(HMENU handle) {
    return reinterpret_cast<ULONG_PTR>(handle);
}

// Looks a handle up without touching the last error, for places where a missing menu is an
// ordinary case.
Menu* Peek(HMENU handle) {
    auto found = Menus().menus.find(Key(handle));
    return found == Menus().menus.end() ? nullptr : found->second.get();
}

// Searches depth first in item order, so with duplicate commands the first one met wins, even if
// it lies inside a popup.
MenuItem* FindCommand(Menu& menu, UINT command) {
    for (MenuItem& item : menu.items) {
        if (item.submenu != nullptr) {
            if (Menu* popup = Peek(item.submenu)) {
                if (MenuItem* found = FindCommand(*popup, command)) {
                    return found;
                }
            }
        } else if (!item.IsSeparator() && item.id == command) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

HMENU NewMenu() {
    Table& table = Menus();
    ULONG_PTR key = table.next++;
    table.menus.emplace(key, std::make_unique<Menu>());
    return reinterpret_cast<HMENU>(key);
}

Menu* FindMenu(HMENU handle) {
    Menu* menu = Peek(handle);
    if (menu == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    }
    return menu;
}

void DeleteMenu(HMENU handle) {
    auto found = Menus().menus.find(Key(handle));
    if (found == Menus().menus.end()) {
        return;
    }
    std::unique_ptr<Menu> menu = std::move(found->second);
    // The menu leaves the table before its popups are deleted, so their own lookup of this owner
    // finds nothing and does not touch the item list being walked below.
    Menus().menus.erase(found);
    if (Menu* owner = Peek(menu->owner)) {
        for (MenuItem& item : owner->items) {
            if (item.submenu == handle) {
                // The holding item stays in its place without a popup, so the positions of the
                // items after it do not shift.
                item.submenu = nullptr;
            }
        }
    }
    for (const MenuItem& item : menu->items) {
        if (item.submenu != nullptr) {
            DeleteMenu(item.submenu);
        }
    }
}

bool IsWithin(HMENU menu, HMENU candidate) {
    for (HMENU at = menu; at != nullptr;) {
        if (at == candidate) {
            return true;
        }
        Menu* menu = Peek(at);
        at = menu == nullptr ? nullptr : menu->owner;
    }
    return false;
}

MenuItem* FindItem(HMENU handle, UINT item, bool byPosition) {
    Menu* menu = FindMenu(handle);
    if (menu == nullptr) {
        return nullptr;
    }
    MenuItem* found = nullptr;
    if (byPosition) {
        // The position is unsigned, so a negative number passed by a caller arrives as a very
        // large one and fails this test.
        found = item < menu->items.size() ? &menu->items[item] : nullptr;
    } else {
        found = FindCommand(*menu, item);
    }
    if (found == nullptr) {
        SetLastError(ERROR_MENU_ITEM_NOT_FOUND);
    }
    return found;
}

} // namespace platform::menu
