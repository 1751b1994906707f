// The simulator's key names: "0"-"9", "*" and "#" (the keypad's two other keys), "left", "right",
// "up", "down", "enter", "back" (the handheld's Back key), "escape" (the desktop's Escape,
// "cancel"), "soft1", "soft2", "f8", "f9", "space", or one printable character.
#pragma once

#include "platform/Windows.h"

#include <optional>
#include <string_view>

namespace shell::sim {

struct SimKey {
    UINT key;        // virtual-key code
    WCHAR character; // what the key types, 0 for none
};

std::optional<SimKey> KeyOfName(std::string_view name);

} // namespace shell::sim
