// Searching a folder: FindFirstFileW, FindNextFileW and FindClose. Wildcards may appear in
// the last path part only; "." and ".." are never returned, and the names of a folder come
// in the ordinal order of their bytes, so every search gives the same order. Linux keeps no
// creation time: ftCreationTime is the last write time.
#pragma once

#include "platform/WinTypes.h"

#ifndef MAX_PATH
#define MAX_PATH 260
#endif

struct WIN32_FIND_DATAW {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwOID;
    WCHAR cFileName[MAX_PATH];
};
using LPWIN32_FIND_DATAW = WIN32_FIND_DATAW*;

// Nothing found gives INVALID_HANDLE_VALUE with ERROR_FILE_NOT_FOUND, or
// ERROR_PATH_NOT_FOUND when the folder is missing.
HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findFileData);
// FALSE with ERROR_NO_MORE_FILES after the last match.
BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findFileData);
BOOL FindClose(HANDLE findFile);
