// Dialog units to pixels. The handheld's system font gives base units of 6 x 14 pixels, so
// a unit is 1.5 pixels across and 1.75 down; the templates of the application are laid out
// for exactly that. The template's own font ("Nina" 9, drawn here with a wider face) would
// give 7 x 14 and push the right-hand controls off the 176-pixel screen, so every dialog
// uses the handheld's units.
#pragma once

#include "platform/WinTypes.h"

namespace platform::dialog {

constexpr int kBaseUnitX = 6;
constexpr int kBaseUnitY = 14;

// A rectangle given as position and size in dialog units, in pixels.
RECT DialogUnitsToPixels(int x, int y, int cx, int cy);

} // namespace platform::dialog
