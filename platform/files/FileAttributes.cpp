/*
 * Builds attribute bits from a file's stat data and name; no file is opened or queried here.
 */
#include "platform/files/FileAttributes.h"

#include "platform/files/FileApi.h"

#include <unistd.h>

namespace platform::files {

namespace {

bool WritableByThisUser(const struct stat& info) {
    // The first matching class decides alone, as in Unix permission checks. With mode 0464 the
    // owner gets read-only, even if the owner's group may write.
    if (info.st_uid == ::geteuid()) {
        return (info.st_mode & S_IWUSR) != 0;
    }
    if (info.st_gid == ::getegid()) {
        return (info.st_mode & S_IWGRP) != 0;
    }
    return (info.st_mode & S_IWOTH) != 0;
}

} // namespace

DWORD AttributesOf(const struct stat& info, std::string_view name) {
    DWORD attributes = 0;
    if (S_ISDIR(info.st_mode)) {
        attributes |= FILE_ATTRIBUTE_DIRECTORY;
    } else if (S_ISREG(info.st_mode)) {
        attributes |= FILE_ATTRIBUTE_ARCHIVE;
    }
    if (!name.empty() && name.front() == '.') {
        attributes |= FILE_ATTRIBUTE_HIDDEN;
    }
    if (!WritableByThisUser(info)) {
        attributes |= FILE_ATTRIBUTE_READONLY;
    }
    // FILE_ATTRIBUTE_NORMAL is never combined with another bit, so it is used only when none was
    // set.
    return attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
}

} // namespace platform::files
