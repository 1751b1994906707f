#include "platform/display/SessionBusScope.h"

#include <cstdlib>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::display {

namespace {

constexpr const char* kVariable = "DBUS_SESSION_BUS_ADDRESS";
// The bus of the user's runtime folder, the one place libdbus looks before autolaunching.
constexpr const char* kRuntimeBus = "unix:runtime=yes";
constexpr std::string_view kProgram = "dbus-launch";
constexpr const char* kInstalledProgram = "/usr/bin/dbus-launch";
constexpr const char* kDefaultSearchPath = "/bin:/usr/bin";

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

// Whether something is at $XDG_RUNTIME_DIR/bus: then libdbus decides what it is, as always.
bool RuntimeBusPresent() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == 0) {
        return false;
    }
    struct stat info {};
    return ::lstat((std::string(runtime) + "/bus").c_str(), &info) == 0;
}

} // namespace

bool DbusLaunchInstalled(const char* searchPath) {
    if (IsExecutableFile(kInstalledProgram)) {
        return true;
    }
    std::string_view folders = searchPath != nullptr ? searchPath : kDefaultSearchPath;
    while (true) {
        const std::size_t end = folders.find(':');
        std::string_view folder = folders.substr(0, end);
        // An empty entry is the current folder, as for execvp.
        std::string candidate = folder.empty() ? std::string(".") : std::string(folder);
        if (IsExecutableFile(candidate.append("/").append(kProgram))) {
            return true;
        }
        if (end == std::string_view::npos) {
            return false;
        }
        folders.remove_prefix(end + 1);
    }
}

SessionBusScope::SessionBusScope() {
    if (std::getenv(kVariable) != nullptr || RuntimeBusPresent() ||
        DbusLaunchInstalled(std::getenv("PATH"))) {
        return;
    }
    named_ = setenv(kVariable, kRuntimeBus, 1) == 0;
}

SessionBusScope::~SessionBusScope() {
    if (named_) {
        unsetenv(kVariable);
    }
}

} // namespace platform::display
