#pragma once

#include "tools/artgen/Canvas.h"

// The colours the pictures share with each other and with the program's own painting.
namespace artgen::palette {

inline const Colour kPanel = Rgb(16, 30, 38); // behind the digits
inline const Colour kSegmentOn = Rgb(120, 232, 255);
inline const Colour kSegmentOff = Rgb(28, 47, 57);
inline const Colour kCursor = Rgb(255, 178, 36); // the digit being edited
inline const Colour kCursorOn = Rgb(24, 24, 28);
inline const Colour kCursorOff = Rgb(238, 160, 32);
inline const Colour kTitle = Rgb(90, 142, 156);   // the dialogs' title brush
inline const Colour kDialog = Rgb(198, 219, 222); // the dialogs' background
inline const Colour kHeader = Rgb(76, 85, 118);   // the splits list header
inline const Colour kWhite = Rgb(255, 255, 255);
inline const Colour kRedHand = Rgb(222, 72, 52);

} // namespace artgen::palette
