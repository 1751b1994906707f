#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

Canvas SplitsWatermark(); // 56 x 55, at the bottom right behind the splits tree
Canvas HeaderFill();      // 1 x 20, stretched over the splits header
Canvas HeaderSeparator(); // 2 x 20, between the header's columns

} // namespace artgen
