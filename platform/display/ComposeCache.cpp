#include "platform/display/ComposeCache.h"

#include "platform/files/PrivateFiles.h"

#include <cstdlib>

namespace platform::display {

namespace {

constexpr const char* kVariable = "XCOMPOSECACHE";

// $XDG_CACHE_HOME/pacelot/compose, else ~/.cache/pacelot/compose; nothing without either.
std::optional<std::string> CacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    if (cache != nullptr && cache[0] == '/') {
        return std::string(cache) + "/pacelot/compose";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.cache/pacelot/compose";
    }
    return std::nullopt;
}

} // namespace

ComposeCacheScope::ComposeCacheScope() {
    const char* named = std::getenv(kVariable);
    if (named != nullptr && named[0] != 0) {
        return;
    }
    std::optional<std::string> folder = CacheFolder();
    if (folder && files::MakePrivateFolders(*folder) == 0 &&
        setenv(kVariable, folder->c_str(), 1) == 0) {
        folder_ = std::move(folder);
    }
}

ComposeCacheScope::~ComposeCacheScope() {
    if (folder_) {
        unsetenv(kVariable);
    }
}

} // namespace platform::display
