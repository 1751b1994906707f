/*
 * Points XCOMPOSECACHE at the program's folder for the lifetime of a scope object. The constructor
 * records the folder only once the variable is set, and the destructor unsets the variable only if
 * a folder was recorded, so a user's own value stays.
 */
#include "platform/display/ComposeCache.h"

#include "platform/files/PrivateFiles.h"

#include <cstdlib>

namespace platform::display {

namespace {

constexpr const char* kVariable = "XCOMPOSECACHE";

// $XDG_CACHE_HOME/pacelot/compose, else ~/.cache/pacelot/compose; nothing without either.
std::optional<std::string> CacheFolder() {
    std::optional<std::string> folder = files::UserCacheFolder();
    return folder ? std::optional<std::string>(*folder + "/compose") : std::nullopt;
}

} // namespace

ComposeCacheScope::ComposeCacheScope() {
    const char* named = std::getenv(kVariable);
    // An empty value counts as none.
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
