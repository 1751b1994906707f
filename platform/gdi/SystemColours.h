// The system colours the drawing core needs (edges, brushes 1 to 31 of FillRect). The
// window manager owns the colour table and installs its lookup; until then a default
// table of the usual three-dimensional colours answers.
#pragma once

#include "platform/WinTypes.h"

namespace platform::gdi {

using SystemColourLookup = DWORD (*)(int index);

void SetSystemColourLookup(SystemColourLookup lookup);
COLORREF SystemColour(int index);

} // namespace platform::gdi
