/*
 * Redirects XDG_RUNTIME_DIR to a fresh temporary folder for the object's lifetime, then restores
 * the environment and deletes the folder.
 */
#include "platform/instance/IsolatedRuntimeFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform::instance {

IsolatedRuntimeFolder::IsolatedRuntimeFolder() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        base = "/tmp";
    }
    std::string pattern = (base / "pacelot-run-XXXXXX").string();
    // mkdtemp replaces the X's in pattern itself, so pattern holds the real path afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        return;
    }
    // Set only on success: an empty path_ tells the destructor to leave the environment alone.
    path_ = pattern;
    if (const char* previous = std::getenv("XDG_RUNTIME_DIR")) {
        previous_ = previous;
    }
    setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
}

IsolatedRuntimeFolder::~IsolatedRuntimeFolder() {
    if (path_.empty()) {
        return;
    }
    if (previous_) {
        setenv("XDG_RUNTIME_DIR", previous_->c_str(), 1);
    } else {
        unsetenv("XDG_RUNTIME_DIR");
    }
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace platform::instance
