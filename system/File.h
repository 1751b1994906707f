// Operations on files named by path.
#pragma once

#include "platform/WinTypes.h"
#include "text/String.h"

class File {
public:
    // What GetAttributes gives for a path that names no file.
    static constexpr DWORD NoSuchFile = 0xFFFFFFFF;

    // The attribute flags of the first match of path, each system bit on its own flag (the
    // system bit 0x40 becomes 0x4000); NoSuchFile when nothing matches or when path holds a
    // wildcard.
    static DWORD GetAttributes(const String& path);
    // True for a file that is not a folder.
    static bool Exists(const String& path);
    // Sets the times of an existing file; a time whose high word is negative is left as it
    // is. Any failure is dropped.
    static void SetTimes(const String& path, const FILETIME& creation, const FILETIME& lastAccess,
                         const FILETIME& lastWrite);

    // Not implemented: each throws NotImplementedException named after itself.
    static void MoveFile(const String& source, const String& destination);
    static void CopyFile(const String& source, const String& destination);
    static void DeleteFile(const String& path);
    static void SetFileAttributes(const String& path, DWORD attributes);
    static DWORD GetFileType(const String& path);
    static void ThrowFileNotFoundException(const String& path);

    File() = delete;
};
