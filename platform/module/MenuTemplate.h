// Menu templates (the MENU form of the resource compiler) read into a tree of items for the
// menus of the window manager.
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform::module {

struct MenuItemTemplate {
    // The item flags as stored, without the end-of-level marker.
    static constexpr WORD Grayed = 0x0001;
    static constexpr WORD Disabled = 0x0002;
    static constexpr WORD Checked = 0x0008;
    static constexpr WORD Popup = 0x0010;
    static constexpr WORD MenuBarBreak = 0x0020;
    static constexpr WORD MenuBreak = 0x0040;
    static constexpr WORD Separator = 0x0800;
    static constexpr WORD Help = 0x4000;

    WORD flags = 0;
    WORD id = 0; // 0 for a popup, which has no command
    std::u16string text;
    std::vector<MenuItemTemplate> items; // the popup's items

    bool IsPopup() const { return (flags & Popup) != 0; }
    // The compiler writes a separator as an item with no flags, no command and no text.
    bool IsSeparator() const {
        return (flags & Separator) != 0 || (!IsPopup() && id == 0 && text.empty());
    }
};

struct MenuTemplate {
    std::vector<MenuItemTemplate> items; // the menu bar's popups, or a menu's items
};

// Reads a template; nothing when it is damaged (a level without its last item, lengths past
// the end, popups nested deeper than menus go) or of an unknown version.
std::optional<MenuTemplate> ReadMenuTemplate(std::span<const BYTE> bytes);
// Reads a template handed over as a pointer from LoadResource, as ReadDialogTemplate does.
std::optional<MenuTemplate> ReadMenuTemplate(const void* resource);
// Finds (RT_MENU) and reads the template `name` of `module` (null: the executable).
std::optional<MenuTemplate> LoadMenuTemplate(HMODULE module, LPCWSTR name);

} // namespace platform::module
