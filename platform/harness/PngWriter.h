// Writes a Surface as an 8-bit RGB PNG file.
#pragma once

#include "platform/gdi/Surface.h"

#include <string>

namespace platform::harness {

bool WritePng(const gdi::Surface& surface, const std::string& path);

} // namespace platform::harness
