// The simulator's one-line JSON description of the screen: the status-bar caption, the soft
// keys, and every visible top-level window with its visible children in z-order, each with
// what its class shows (tabs, digits, counter, splits rows, list items, check state, menu
// items, a message box's "message"), and the number of sounds played since the start.
#pragma once

#include <string>

namespace shell::sim {

std::string DescribeScreen(unsigned sounds);

} // namespace shell::sim
