// The soft-key menu-bar resource: an RCDATA resource, whose number is the bar's number, made
// of 16-bit words written in the resource script:
//
//     menu number (0: none), button count,
//     then for each button seven words:
//         image (0xFFFE: none), command, state (TBSTATE_ENABLED 0x04),
//         style (TBSTYLE_BUTTON 0x00, TBSTYLE_DROPDOWN 0x08, TBSTYLE_AUTOSIZE 0x10),
//         string number of the text, 0 (reserved), popup index in the menu (0xFFFF: none).
//
// For example a bar with two drop-down buttons opening the popups of menu 102:
//     101 RCDATA BEGIN 102, 2,  0xFFFE, 119, 0x04, 0x18, 40045, 0, 0,
//                               0xFFFE, 120, 0x04, 0x18, 40090, 0, 1 END
#pragma once

#include "platform/WinTypes.h"

#include <optional>
#include <span>
#include <vector>

namespace platform::module {

struct MenuBarButton {
    static constexpr WORD NoImage = 0xFFFE;
    static constexpr WORD NoPopup = 0xFFFF;
    static constexpr std::size_t WordCount = 7;

    WORD image = NoImage;
    WORD command = 0;
    WORD state = 0;
    WORD style = 0;
    WORD stringId = 0;
    WORD popup = NoPopup; // index of the popup in the bar's menu

    bool HasPopup() const { return popup != NoPopup; }
};

struct MenuBarTemplate {
    WORD menuId = 0; // the menu whose popups the buttons open; 0 for none
    std::vector<MenuBarButton> buttons;
};

// Reads the words; nothing when the bytes are fewer than the count says or not whole words.
std::optional<MenuBarTemplate> ReadMenuBarTemplate(std::span<const BYTE> bytes);
// Finds (RT_RCDATA) and reads the bar `id` of `module` (null: the executable).
std::optional<MenuBarTemplate> LoadMenuBarTemplate(HMODULE module, WORD id);

} // namespace platform::module
