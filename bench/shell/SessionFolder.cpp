/*
 * Chooses the folder for the session database, names the database in PACELOT_DATA, and on
 * destruction deletes the folder only if it was created here.
 */
#include "SessionFolder.h"

#include <cstdlib>
#include <filesystem>

SessionFolder::SessionFolder(const std::string& runtimeFolder) : folder_(runtimeFolder) {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) {
        std::string memory = "/dev/shm/" + std::filesystem::path(runtimeFolder).filename().string();
        // create_directories returns false for a folder that already exists, so such a folder is
        // neither used nor deleted later.
        if (std::filesystem::create_directories(memory, error) && !error) {
            folder_ = memory;
            own_ = true;
        }
    }
    data_ = folder_ + "/sessions.db";
    setenv("PACELOT_DATA", data_.c_str(), 1);
}

SessionFolder::~SessionFolder() {
    unsetenv("PACELOT_DATA");
    if (own_) {
        std::error_code error;
        std::filesystem::remove_all(folder_, error);
    }
}
