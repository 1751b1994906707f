#include "platform/kernel/RuntimeFolder.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::kernel {

namespace {

bool IsFolder(const char* path) {
    struct stat status {};
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

std::string FolderPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime != nullptr && runtime[0] == '/' && IsFolder(runtime)) {
        return std::string(runtime) + "/pacelot";
    }
    return "/tmp/pacelot-" + std::to_string(getuid());
}

// A folder someone else could have made or could write to is not private: it must be a real
// folder (not a link), ours, with no rights for group or others.
bool IsPrivate(const std::string& path) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == getuid() && (status.st_mode & 077) == 0;
}

} // namespace

std::optional<std::string> PrivateRuntimeFolder() {
    const std::string path = FolderPath();
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return std::nullopt;
    }
    if (!IsPrivate(path)) {
        return std::nullopt;
    }
    return path;
}

} // namespace platform::kernel
