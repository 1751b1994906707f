#pragma once

#include "tools/artgen/Canvas.h"

namespace artgen {

Canvas TitleStrip();      // 176 x 20, behind the dialogs' titles
Canvas AboutPicture();    // 152 x 90, the About dialog's illustration
Canvas AboutStrip();      // 170 x 21, the About dialog's name strip
Canvas AboutBackground(); // 176 x 180, the whole About dialog

} // namespace artgen
