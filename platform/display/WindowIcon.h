// The program's icon for the window's frame and the desktop's task list: the bytes of a
// 24-bit bitmap file (res/desktop/pacelot.bmp, drawn by the artwork generator) that the
// build embeds in the program.
#pragma once

#include <cstdint>
#include <span>

namespace platform::display {

std::span<const std::uint8_t> WindowIconBitmap();

} // namespace platform::display
