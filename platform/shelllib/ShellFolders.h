// The folders a program offers the user to keep files in.
#pragma once

#include "platform/WinTypes.h"

#define CSIDL_PERSONAL 0x0005 // the user's documents

// path receives up to MAX_PATH characters with the terminating null. CSIDL_PERSONAL is the
// desktop's documents folder as `xdg-user-dir DOCUMENTS` gives it (run directly, never
// through a shell; $XDG_DOCUMENTS_DIR when the program is not there), else ~/Documents when
// it exists, else the home folder; a named folder that is not an existing folder, or is the
// home folder itself, counts as none. Other folders, a missing home or a path too long fail
// with ERROR_PATH_NOT_FOUND (ERROR_INVALID_PARAMETER for a null path). create is ignored:
// the folder given always exists.
BOOL SHGetSpecialFolderPathW(HWND owner, LPWSTR path, int folder, BOOL create);
