// The six digits of the time display, least significant first, shown as three pairs
// (positions 5-4, 3-2, 1-0). Each byte holds a digit 0 to 9 in its low seven bits; bit 7 marks
// the digit under the editing cursor.
#pragma once

#include "timing/Time.h"

#include <array>

using DisplayDigits = std::array<BYTE, 6>;

inline constexpr BYTE cursorBit = 0x80;

// Minutes, seconds and hundredths of time; the hours are dropped, so the display starts again
// at 00 00 00 after each full hour.
DisplayDigits MinutesSecondsHundredths(Time time);
// Two digits per value, most significant value first: (first, second, third) fill positions
// 5-4, 3-2 and 1-0.
DisplayDigits ThreePairs(LONG first, LONG second, LONG third);
