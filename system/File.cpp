/*
 * Looks files up by path and changes their times. GetAttributes asks the system through a
 * directory search and translates the answer, and Exists judges by those translated flags.
 * SetTimes instead opens the file through FileHandle and drops what it throws. The remaining
 * operations only throw.
 */
#include "system/File.h"

#include "platform/files/Files.h"
#include "runtime/Throw.h"
#include "system/FileHandle.h"

namespace {

// The system attribute bits and the flags they become.
struct AttributeFlag {
    DWORD system;
    DWORD flag;
};

// Bits without a row, such as 0x8, are dropped.
constexpr AttributeFlag attributeFlags[] = {
    {0x1, 0x1},   {0x2, 0x2},     {0x4, 0x4},     {0x10, 0x10},   {0x20, 0x20},   {0x40, 0x4000},
    {0x80, 0x80}, {0x100, 0x100}, {0x200, 0x200}, {0x400, 0x400}, {0x800, 0x800}, {0x1000, 0x1000},
};

// For example, 0x41 matches the rows 0x1 and 0x40 and gives 0x4001.
DWORD FlagsOf(DWORD systemAttributes) {
    DWORD flags = 0;
    for (const AttributeFlag& row : attributeFlags) {
        if ((systemAttributes & row.system) != 0) {
            flags |= row.flag;
        }
    }
    return flags;
}

// FindFirstFileW takes these characters as a pattern and would answer for whichever file matched
// first.
bool HasWildcard(const String& path) {
    return path.IndexOf(u'?') >= 0 || path.IndexOf(u'*') >= 0;
}

// The arguments of FileHandle::Open for changing an existing file beside other users.
constexpr INT OpenExisting = 3;
constexpr INT ReadAndWrite = 3;
constexpr INT ShareReadAndWrite = 3;

} // namespace

DWORD File::GetAttributes(const String& path) {
    if (HasWildcard(path)) {
        return NoSuchFile;
    }
    WIN32_FIND_DATAW found{};
    HANDLE search = FindFirstFileW(path.GetBuffer(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return NoSuchFile;
    }
    // The data is already in found, so the search can end before it is translated.
    FindClose(search);
    return FlagsOf(found.dwFileAttributes);
}

bool File::Exists(const String& path) {
    DWORD attributes = GetAttributes(path);
    // The directory bit 0x10 keeps its place in attributeFlags, so the system's constant can test
    // the translated flags.
    return attributes != NoSuchFile && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void File::SetTimes(const String& path, const FILETIME& creation, const FILETIME& lastAccess,
                    const FILETIME& lastWrite) {
    HANDLE file = FileHandle::Open(path, OpenExisting, ReadAndWrite, ShareReadAndWrite);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    // Setting and closing are guarded separately: when setting the times throws, the handle is
    // still closed.
    RunDroppingExceptions("File::SetTimes",
                          [&] { FileHandle::SetTimes(file, creation, lastAccess, lastWrite); });
    RunDroppingExceptions("File::SetTimes", [&] { FileHandle::Close(file); });
}

void File::MoveFile(const String&, const String&) {
    ThrowNotImplementedException(u"File::MoveFile");
}

void File::CopyFile(const String&, const String&) {
    ThrowNotImplementedException(u"File::CopyFile");
}

void File::DeleteFile(const String&) {
    ThrowNotImplementedException(u"File::DeleteFile");
}

void File::SetFileAttributes(const String&, DWORD) {
    ThrowNotImplementedException(u"File::SetFileAttributes");
}

DWORD File::GetFileType(const String&) {
    // No return statement follows, so this call must not come back.
    ThrowNotImplementedException(u"File::GetFileType");
}

void File::ThrowFileNotFoundException(const String&) {
    ThrowNotImplementedException(u"ThrowFileNotFoundException");
}
