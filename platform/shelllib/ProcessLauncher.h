// Starting another program directly (never through a shell), without waiting for it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::shelllib {

struct Program {
    std::vector<std::string> arguments;   // arguments[0] is found on PATH
    std::optional<std::string> directory; // where it runs, when given
    std::string log;                      // its output and errors, appended; empty: none
    // Called from another thread once it has ended, with its exit code (128 + the signal
    // that ended it).
    std::function<void(int exitCode)> ended;
};

// Runs the program with exactly these arguments; it is reaped when it ends. Returns the
// errno value when it could not start, else 0.
int StartProgram(const Program& program);

// Where programs started for the user (xdg-open) write their output:
// $XDG_STATE_HOME/pacelot/open.log, by default under ~/.local/state; its folder is made
// (private) when missing. Empty when there is no such place.
std::string OpenerLogPath();

} // namespace platform::shelllib
