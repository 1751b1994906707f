// Starting another program directly (never through a shell): without waiting for it, or
// waiting for what it writes.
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

// Runs arguments[0], found on PATH, with exactly these arguments, its input and errors
// going nowhere, and waits for it to end. Its standard output (at most 64 KiB kept) when it
// ended with exit code 0; nothing when it could not start or failed.
std::optional<std::string> ReadProgramOutput(const std::vector<std::string>& arguments);

// Where programs started for the user (xdg-open) write their output:
// $XDG_STATE_HOME/pacelot/open.log, by default under ~/.local/state; its folder is made
// (private) when missing. Empty when there is no such place.
std::string OpenerLogPath();

// Runs arguments[0], found on PATH, with exactly these arguments, its input and errors
// going nowhere, and waits for it to end. Its standard output (at most 64 KiB kept) when it
// ended with exit code 0; nothing when it could not start or failed.
std::optional<std::string> ReadProgramOutput(const std::vector<std::string>& arguments);

} // namespace platform::shelllib
