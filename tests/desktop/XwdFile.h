// The X window dump format that `xwd` writes: a big-endian header, a colour map, then the
// image rows. Only what an X server with a true-colour visual writes is read.
#pragma once

#include "tests/desktop/Picture.h"

#include <string_view>

namespace desktoptest {

// Throws std::runtime_error, naming the fault, for a dump that is damaged or of a kind not
// read here (no true colour, not a Z pixmap, an unusual pixel size).
Picture ReadXwd(std::string_view bytes);

} // namespace desktoptest
