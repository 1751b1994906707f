#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

// The four run-state marks side by side, 9 x 9 each: idle (a ring), running (a triangle
// pointing on), paused (two bars), stopped (a square). They tell the states apart by shape
// as well as by colour. Each is drawn pixel for pixel, without anti-aliasing, on the colour
// that the image list leaves transparent (magenta), so no fringe shows on any background.
Canvas StateMarks(); // 36 x 9

} // namespace artgen
