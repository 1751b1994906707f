// The same program on the headless screen: the simulator runs a script of commands and
// writes the screenshots it is asked for, to compare with what the real window shows.
#pragma once

#include "tests/desktop/Picture.h"

#include <string>
#include <vector>

namespace desktoptest {

// Runs the script (one command a line) with the given extra options, in folder; every
// `shot NAME` of it is read back, in order. Throws std::runtime_error when the simulator
// fails, the program drops an exception or a screenshot is missing.
std::vector<Picture> SimulatorScreens(const std::string& folder,
                                      const std::vector<std::string>& script,
                                      const std::vector<std::string>& options = {});

} // namespace desktoptest
