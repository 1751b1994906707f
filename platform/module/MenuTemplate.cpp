/*
 * Reads a binary menu template into a tree of items. ReadMenuTemplate checks the header and then
 * ReadLevel walks the items, calling itself for each popup. The stream has no item counts: a flag
 * on the last item closes its level. The other two entry points only obtain the bytes, from a
 * resource pointer or by name.
 */
#include "platform/module/MenuTemplate.h"

#include "platform/module/ByteReader.h"
#include "platform/module/ResourceTypes.h"
#include "platform/module/TemplateLoading.h"

namespace platform::module {

namespace {

constexpr WORD EndOfLevel = 0x0080;
// Deeper nesting than any menu uses; it bounds the reader's recursion on damaged input.
constexpr int MaxDepth = 8;

bool ReadLevel(ByteReader& reader, int depth, std::vector<MenuItemTemplate>& items) {
    if (depth > MaxDepth) {
        return false;
    }
    while (reader.Ok()) {
        MenuItemTemplate item;
        WORD stored = reader.ReadWord();
        item.flags = stored & ~EndOfLevel;
        // A popup is stored without a command word, so reading one here would eat the start of its
        // text.
        if (!item.IsPopup()) {
            item.id = reader.ReadWord();
        }
        item.text = reader.ReadString();
        // A popup's items follow its text directly and come before its next sibling.
        if (item.IsPopup() && !ReadLevel(reader, depth + 1, item.items)) {
            return false;
        }
        items.push_back(std::move(item));
        // Tested only after the children are read: stored flags of 0x0090 mean a popup that is
        // also the last of its level, and its own items still follow.
        if (stored & EndOfLevel) {
            return reader.Ok();
        }
    }
    return false;
}

} // namespace

std::optional<MenuTemplate> ReadMenuTemplate(std::span<const BYTE> bytes) {
    ByteReader reader(bytes);
    WORD version = reader.ReadWord();
    WORD headerExtra = reader.ReadWord();
    // The second header word is the number of bytes between the header and the first item.
    reader.Skip(headerExtra);
    MenuTemplate menu;
    if (version != 0 || !ReadLevel(reader, 0, menu.items)) {
        return std::nullopt;
    }
    return menu;
}

std::optional<MenuTemplate> ReadMenuTemplate(const void* resource) {
    return ReadTemplateAt(resource,
                          [](std::span<const BYTE> bytes) { return ReadMenuTemplate(bytes); });
}

std::optional<MenuTemplate> LoadMenuTemplate(HMODULE module, LPCWSTR name) {
    return LoadTemplate(module, name, RT_MENU,
                        [](std::span<const BYTE> bytes) { return ReadMenuTemplate(bytes); });
}

} // namespace platform::module
