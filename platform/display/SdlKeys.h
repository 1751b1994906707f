// The desktop keys that stand in for the handheld's, as virtual-key codes.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

namespace platform::display {

// 0 for a key the handheld does not have.
UINT VirtualKeyOf(std::int32_t sdlKeycode);
// The character the key types with these modifiers, or 0.
WCHAR CharacterOf(std::int32_t sdlKeycode, std::uint16_t sdlModifiers);

} // namespace platform::display
