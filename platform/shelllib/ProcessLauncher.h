// Starting another program directly (never through a shell), without waiting for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform::shelllib {

// Runs arguments[0], found on PATH, with exactly these arguments, in `directory` when
// given. It is reaped when it ends. Returns the errno value when it could not start, else 0.
int StartProgram(const std::vector<std::string>& arguments,
                 const std::optional<std::string>& directory);

} // namespace platform::shelllib
