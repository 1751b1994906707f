// The process environment, read through one place so that nothing above the platform calls
// getenv itself.
#pragma once

#include <optional>
#include <string>

namespace platform::kernel {

// The variable's value, or nothing when it is unset or empty.
std::optional<std::string> EnvironmentValue(const char* name);

} // namespace platform::kernel
