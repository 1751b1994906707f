#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

enum class DigitLook { Normal, Cursor };

// Ten digit cells side by side, 0 at the left: 25 x 40 each for the large strip.
Canvas LargeDigits(DigitLook look);
// Ten cells 13 x 21 for the hundredths.
Canvas SmallDigits(DigitLook look);
// The 176 x 52 panel the digits are copied onto, with colon and decimal point.
Canvas DigitBackground();

} // namespace artgen
