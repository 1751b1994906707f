/*
 * Finds the executable's path: an override wins, otherwise the target of /proc/self/exe is
 * resolved once and kept. The override is shared under a mutex and looked at on each call, so a
 * later change takes effect at once. Setting an empty path brings back the real one.
 */
#include "platform/module/ExecutablePath.h"

#include "platform/module/ModuleRegistration.h"
#include "platform/module/Utf16Path.h"

#include <climits>
#include <mutex>
#include <unistd.h>

namespace platform::module {

namespace {

std::mutex overrideMutex;
std::u16string overridePath;

std::u16string RealExecutablePath() {
    char buffer[PATH_MAX];
    ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    // readlink adds no NUL and cuts a long target silently, so a result that fills the buffer
    // counts as a failure.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return {};
    }
    return FromLinuxPath(std::string(buffer, static_cast<std::size_t>(length)));
}

} // namespace

void OverrideExecutablePath(const std::u16string& path) {
    std::lock_guard lock(overrideMutex);
    overridePath = path;
}

std::u16string ExecutablePath() {
    {
        std::lock_guard lock(overrideMutex);
        if (!overridePath.empty()) {
            return FromLinuxPath(ToLinuxPath(overridePath));
        }
    }
    static const std::u16string real = RealExecutablePath();
    return real;
}

std::u16string ExecutableDirectory() {
    std::u16string path = ExecutablePath();
    std::size_t separator = path.rfind(u'/');
    // "/app/demo" gives "/app"; a path without a separator, the empty one included, gives ".".
    return separator == std::u16string::npos ? std::u16string(u".") : path.substr(0, separator);
}

} // namespace platform::module
