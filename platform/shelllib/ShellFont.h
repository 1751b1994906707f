// The fonts of the shell library's own windows.
#pragma once

#include "platform/WinTypes.h"

namespace platform::shelllib {

enum class FontWeight { Normal, Bold };

HFONT ShellFont(FontWeight weight);

} // namespace platform::shelllib
