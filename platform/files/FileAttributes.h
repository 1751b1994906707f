// The attribute bits of a file as the handheld reports them, from what Linux knows of it.
#pragma once

#include "platform/WinTypes.h"

#include <string_view>
#include <sys/stat.h>

namespace platform::files {

// Folders are FILE_ATTRIBUTE_DIRECTORY. Regular files carry FILE_ATTRIBUTE_ARCHIVE, as
// every file the handheld creates or changes does (Linux keeps no backup mark). A name
// starting with '.' is hidden. Without write permission for this user in the mode bits the
// entry is read-only. FILE_ATTRIBUTE_NORMAL stands alone, for an entry with none of these
// (a device, a pipe, a socket).
DWORD AttributesOf(const struct stat& info, std::string_view name);

} // namespace platform::files
