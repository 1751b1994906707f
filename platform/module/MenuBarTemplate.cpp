/*
 * Decodes a menu-bar resource from its 16-bit words into a MenuBarTemplate, either from given
 * bytes or after finding the resource in a module.
 */
#include "platform/module/MenuBarTemplate.h"

#include "platform/module/ByteReader.h"
#include "platform/module/ResourceTypes.h"
#include "platform/module/TemplateLoading.h"

namespace platform::module {

std::optional<MenuBarTemplate> ReadMenuBarTemplate(std::span<const BYTE> bytes) {
    ByteReader reader(bytes);
    MenuBarTemplate bar;
    bar.menuId = reader.ReadWord();
    WORD count = reader.ReadWord();
    // Each button takes 14 bytes, so 28 bytes after the header allow a count of at most 2.
    // Checking this first keeps a damaged count from driving the loop; extra whole words at the
    // end are accepted.
    if (bytes.size() % 2 != 0 || count > reader.Remaining() / (2 * MenuBarButton::WordCount)) {
        return std::nullopt;
    }
    for (WORD i = 0; i < count; ++i) {
        MenuBarButton button;
        button.image = reader.ReadWord();
        button.command = reader.ReadWord();
        button.state = reader.ReadWord();
        button.style = reader.ReadWord();
        button.stringId = reader.ReadWord();
        reader.Skip(2);
        button.popup = reader.ReadWord();
        bar.buttons.push_back(button);
    }
    // Also refuses input too short to hold the two header words.
    if (!reader.Ok()) {
        return std::nullopt;
    }
    return bar;
}

std::optional<MenuBarTemplate> LoadMenuBarTemplate(HMODULE module, WORD id) {
    return LoadTemplate(module, MAKEINTRESOURCEW(id), RT_RCDATA,
                        [](std::span<const BYTE> bytes) { return ReadMenuBarTemplate(bytes); });
}

} // namespace platform::module
