// Making, filling and destroying menus, and the state of their items.
#include "platform/kernel/LastError.h"
#include "platform/menu/MenuTable.h"

using platform::menu::FindItem;
using platform::menu::FindMenu;
using platform::menu::Menu;
using platform::menu::MenuItem;

namespace {

constexpr DWORD kNoItem = static_cast<DWORD>(-1);

bool ByPosition(UINT flags) {
    // MF_BYCOMMAND is zero and cannot be tested for, so a missing MF_BYPOSITION means by command.
    return (flags & MF_BYPOSITION) != 0;
}

// Adopts `popup` into `menu`; refused when it already belongs to a menu or would hold
// its own parent.
bool AdoptPopup(HMENU menu, HMENU popup) {
    Menu* child = FindMenu(popup);
    if (child == nullptr) {
        return false;
    }
    // Two owners would let two menus destroy the same popup. A popup that already contains this
    // menu would close the owner chain into a ring, and the upward walk in IsWithin would not end.
    if (child->owner != nullptr || platform::menu::IsWithin(menu, popup)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    child->owner = menu;
    return true;
}

} // namespace

HMENU CreateMenu() {
    return platform::menu::NewMenu();
}

HMENU CreatePopupMenu() {
    return platform::menu::NewMenu();
}

BOOL DestroyMenu(HMENU menu) {
    // FindMenu sets the last error for a handle that names no menu, so the failure return needs
    // nothing more.
    if (FindMenu(menu) == nullptr) {
        return FALSE;
    }
    platform::menu::DeleteMenu(menu);
    return TRUE;
}

BOOL AppendMenuW(HMENU menu, UINT flags, UINT_PTR item, LPCWSTR text) {
    Menu* target = FindMenu(menu);
    if (target == nullptr) {
        return FALSE;
    }
    MenuItem added;
    added.state = platform::menu::ItemState(flags);
    // The separator flag is tested first: with it, the item argument, the caption and MF_POPUP are
    // ignored.
    if ((flags & MF_SEPARATOR) != 0) {
        added.type = MFT_SEPARATOR;
    } else {
        if (text != nullptr) {
            added.text = text;
        }
        if ((flags & MF_POPUP) != 0) {
            HMENU popup = reinterpret_cast<HMENU>(item);
            // Adoption comes before the item is stored, so a refused popup leaves the menu's items
            // as they were.
            if (!AdoptPopup(menu, popup)) {
                return FALSE;
            }
            added.submenu = popup;
        } else {
            added.id = static_cast<UINT>(item);
        }
    }
    target->items.push_back(std::move(added));
    return TRUE;
}

HMENU GetSubMenu(HMENU menu, int position) {
    Menu* source = FindMenu(menu);
    if (source == nullptr || position < 0 ||
        static_cast<std::size_t>(position) >= source->items.size()) {
        return nullptr;
    }
    return source->items[static_cast<std::size_t>(position)].submenu;
}

int GetMenuItemCount(HMENU menu) {
    Menu* source = FindMenu(menu);
    // An empty menu gives 0, and only a bad handle gives -1.
    return source == nullptr ? -1 : static_cast<int>(source->items.size());
}

DWORD EnableMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* found = FindItem(menu, item, ByPosition(flags));
    if (found == nullptr) {
        return kNoItem;
    }
    DWORD previous = found->IsEnabled() ? MF_ENABLED : MF_GRAYED;
    // The check mark is kept and the grayed bits are replaced. A checked item (0x8) given
    // MF_DISABLED (0x2) becomes 0x8 | 0x3 = 0xB; MF_ENABLED brings it back to 0x8.
    found->state = (found->state & MFS_CHECKED) | platform::menu::ItemState(flags & MFS_GRAYED);
    return previous;
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags) {
    MenuItem* found = FindItem(menu, item, ByPosition(flags));
    if (found == nullptr) {
        return kNoItem;
    }
    DWORD previous = found->state & MFS_CHECKED;
    // The reverse of EnableMenuItem: only the check bit changes, so a grayed item (0x3) given
    // MF_CHECKED becomes 0xB and stays grayed.
    found->state = (found->state & ~MFS_CHECKED) | (flags & MFS_CHECKED);
    return previous;
}
