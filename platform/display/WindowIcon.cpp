/*
 * Places the bitmap file named by PACELOT_WINDOW_ICON in the program's read-only data and hands it
 * out as the span between the labels before and after it.
 */
#include "platform/display/WindowIcon.h"

asm(".pushsection .rodata\n"
    ".hidden pacelotWindowIcon\n"
    ".hidden pacelotWindowIconEnd\n"
    "pacelotWindowIcon:\n"
    ".incbin \"" PACELOT_WINDOW_ICON "\"\n"
    "pacelotWindowIconEnd:\n"
    ".popsection\n");

extern "C" const std::uint8_t pacelotWindowIcon[] __attribute__((visibility("hidden")));
extern "C" const std::uint8_t pacelotWindowIconEnd[] __attribute__((visibility("hidden")));

namespace platform::display {

std::span<const std::uint8_t> WindowIconBitmap() {
    return {pacelotWindowIcon, pacelotWindowIconEnd};
}

} // namespace platform::display
