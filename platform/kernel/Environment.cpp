/*
 * Reads a variable with getenv and returns a copy, so later environment changes do not touch the
 * caller's string.
 */
#include "platform/kernel/Environment.h"

#include <cstdlib>

namespace platform::kernel {

std::optional<std::string> EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    return std::string(value);
}

} // namespace platform::kernel
