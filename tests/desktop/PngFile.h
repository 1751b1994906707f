// The simulator's screenshots, for comparing them with the real window.
#pragma once

#include "tests/desktop/Picture.h"

#include <string>

namespace desktoptest {

// Throws std::runtime_error when the file is missing or not a PNG picture.
Picture ReadPng(const std::string& path);

} // namespace desktoptest
