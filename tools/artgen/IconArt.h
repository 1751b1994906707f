#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// The program's icon, size x size: a stopwatch on a tile, for the window and the desktop.
Canvas ProgramIcon(int size);

} // namespace artgen
