// Menus from the MENU templates of a module.
#include "platform/menu/MenuTable.h"
#include "platform/module/MenuTemplate.h"

namespace {

using platform::module::MenuItemTemplate;

// Either template flag, grayed or disabled, gives the full MFS_GRAYED value 0x3, the same folding
// that ItemState does for flags set later.
UINT StateOf(const MenuItemTemplate& item) {
    UINT state = 0;
    if ((item.flags & (MenuItemTemplate::Grayed | MenuItemTemplate::Disabled)) != 0) {
        state |= MFS_GRAYED;
    }
    if ((item.flags & MenuItemTemplate::Checked) != 0) {
        state |= MFS_CHECKED;
    }
    return state;
}

void Fill(HMENU handle, const std::vector<MenuItemTemplate>& items) {
    for (const MenuItemTemplate& source : items) {
        platform::menu::MenuItem item;
        // A separator keeps the default id 0, no caption and no state.
        if (source.IsSeparator()) {
            item.type = MFT_SEPARATOR;
        } else {
            item.state = StateOf(source);
            item.id = source.id;
            item.text = source.text;
        }
        if (source.IsPopup()) {
            item.submenu = platform::menu::NewMenu();
            // The owner link is set as AdoptPopup would set it. DeleteMenu and IsWithin follow it
            // upwards, so a popup without it would look free to be added to a second menu.
            platform::menu::FindMenu(item.submenu)->owner = handle;
            Fill(item.submenu, source.items);
        }
        // The menu is looked up again by its handle for each item, after any nested popup has been
        // filled.
        platform::menu::FindMenu(handle)->items.push_back(std::move(item));
    }
}

} // namespace

HMENU LoadMenuW(HINSTANCE instance, LPCWSTR name) {
    auto loaded = platform::module::LoadMenuTemplate(instance, name);
    if (!loaded) {
        return nullptr;
    }
    HMENU menu = platform::menu::NewMenu();
    Fill(menu, loaded->items);
    return menu;
}
