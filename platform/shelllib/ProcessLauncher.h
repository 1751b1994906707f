// Starting another program directly (never through a shell): without waiting for it, or
// waiting for what it writes.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::shelllib {

// Runs arguments[0], found on PATH, with exactly these arguments, in `directory` when
// given. It is reaped when it ends. Returns the errno value when it could not start, else 0.
int StartProgram(const std::vector<std::string>& arguments,
                 const std::optional<std::string>& directory);

// Runs arguments[0], found on PATH, with exactly these arguments, its input and errors
// going nowhere, and waits for it to end. Its standard output (at most 64 KiB kept) when it
// ended with exit code 0; nothing when it could not start or failed.
std::optional<std::string> ReadProgramOutput(const std::vector<std::string>& arguments);

} // namespace platform::shelllib
