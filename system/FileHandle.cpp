/*
 * Turns plain numbers for mode, access, sharing and origin into the system's constants, and the
 * system's refusals into exceptions. Open hands out a raw handle that nothing here owns or tracks,
 * so the caller passes it to the other operations and finally to Close. Seek and SetLength share
 * MovePointer, which splits and rejoins 64-bit positions.
 */
#include "system/FileHandle.h"

#include "platform/files/Files.h"
#include "platform/kernel/Handle.h"
#include "platform/kernel/LastError.h"
#include "runtime/Throw.h"

namespace {

// Mode 3 and unknown numbers take the default, which neither creates nor empties a file. Modes 4
// and 6 open alike, and Open moves the file pointer for neither.
DWORD CreationFor(INT mode) {
    switch (mode) {
    case 1:
        return CREATE_NEW;
    case 2:
        return CREATE_ALWAYS;
    case 4:
    case 6:
        return OPEN_ALWAYS;
    case 5:
        return TRUNCATE_EXISTING;
    default:
        return OPEN_EXISTING;
    }
}

DWORD AccessFor(INT access) {
    switch (access) {
    case 2:
        return GENERIC_WRITE;
    case 3:
        return GENERIC_READ | GENERIC_WRITE;
    default:
        return GENERIC_READ;
    }
}

// With 0 or an unknown number, other attempts to open the file fail while the handle is open.
DWORD ShareFor(INT share) {
    switch (share) {
    case 1:
        return FILE_SHARE_READ;
    case 2:
        return FILE_SHARE_WRITE;
    case 3:
        return FILE_SHARE_READ | FILE_SHARE_WRITE;
    default:
        return 0;
    }
}

// Whether offset and count name bytes inside a buffer of that length; negative ones never do.
bool InsideBuffer(INT length, INT offset, INT count) {
    // The sum is made in 64 bits, since two large INT values could overflow. With length 10 and
    // offset 8, a count of 2 fits and 3 does not; offset 10 with count 0 fits.
    return offset >= 0 && count >= 0 &&
           static_cast<LONGLONG>(offset) + count <= static_cast<LONGLONG>(length);
}

DWORD MoveMethodFor(INT origin) {
    switch (origin) {
    case 0:
        return FILE_BEGIN;
    case 2:
        return FILE_END;
    default:
        return FILE_CURRENT;
    }
}

// SetFilePointer with a 64-bit distance; false when the system refused.
bool MovePointer(HANDLE file, LONGLONG distance, DWORD method, LONGLONG& position) {
    // The shift keeps the sign: a distance of -1 becomes high -1 and low 0xFFFFFFFF.
    LONG high = static_cast<LONG>(distance >> 32);
    DWORD low = SetFilePointer(file, static_cast<LONG>(distance & 0xFFFFFFFF), &high, method);
    // 0xFFFFFFFF is also the low half of real positions such as 0x1FFFFFFFF, so only the last
    // error tells a refusal apart.
    if (low == INVALID_SET_FILE_POINTER && GetLastError() != NO_ERROR) {
        return false;
    }
    // The system has replaced high with the upper half of the new position. High 1 and low 5 give
    // 0x100000005.
    position = (static_cast<LONGLONG>(high) << 32) | low;
    return true;
}

// SetFileTime leaves a time alone when its pointer is null. The result points at the caller's own
// FILETIME, which must outlive its use.
const FILETIME* PresentOrNull(const FILETIME& time) {
    return static_cast<LONG>(time.dwHighDateTime) < 0 ? nullptr : &time;
}

} // namespace

HANDLE FileHandle::Open(const String& path, INT mode, INT access, INT share) {
    // The handle is returned unchecked: callers compare it with INVALID_HANDLE_VALUE, as
    // File::SetTimes does.
    return CreateFileW(path.GetBuffer(), AccessFor(access), ShareFor(share), nullptr,
                       CreationFor(mode), FILE_ATTRIBUTE_NORMAL, nullptr);
}

void FileHandle::Close(HANDLE file) {
    if (!CloseHandle(file)) {
        ThrowIOException(u"Failed to close handle.");
    }
}

INT FileHandle::Read(HANDLE file, Array<BYTE>& buffer, INT offset, INT count) {
    if (!InsideBuffer(buffer.Length(), offset, count)) {
        return 0;
    }
    DWORD read = 0;
    // Reading fewer bytes than asked is no failure; at the end of a file the system succeeds with
    // 0.
    if (!ReadFile(file, buffer.Data() + offset, static_cast<DWORD>(count), &read, nullptr)) {
        ThrowIOException(u"Failed to Read from file");
    }
    return static_cast<INT>(read);
}

INT FileHandle::Write(HANDLE file, const Array<BYTE>& buffer, INT offset, INT count) {
    if (!InsideBuffer(buffer.Length(), offset, count)) {
        return 0;
    }
    DWORD written = 0;
    if (!WriteFile(file, buffer.Data() + offset, static_cast<DWORD>(count), &written, nullptr)) {
        ThrowIOException(u"Failed to Write to file");
    }
    return static_cast<INT>(written);
}

LONGLONG FileHandle::Seek(HANDLE file, LONGLONG distance, INT origin) {
    LONGLONG position = 0;
    // A negative distance is fine from the current position or the end, but a target before the
    // beginning is refused and throws.
    if (!MovePointer(file, distance, MoveMethodFor(origin), position)) {
        ThrowIOException(u"Failed to Seek on file");
    }
    return position;
}

void FileHandle::Flush(HANDLE file) {
    if (!FlushFileBuffers(file)) {
        ThrowIOException(u"Failed to Flush data to file");
    }
}

LONGLONG FileHandle::Size(HANDLE file) {
    DWORD high = 0;
    DWORD low = GetFileSize(file, &high);
    // A size whose low part is all ones is a size like any other unless the system also set
    // an error.
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) {
        ThrowIOException(u"Failed to Retreive file size");
    }
    return (static_cast<LONGLONG>(high) << 32) | low;
}

void FileHandle::SetLength(HANDLE file, LONGLONG length) {
    LONGLONG kept = 0;
    LONGLONG ignored = 0;
    // SetEndOfFile cuts at the current pointer, hence the order: remember the position, move to
    // length, cut, move back. The first refusal skips the remaining steps. A kept position beyond
    // the new end is allowed: 100 stays 100 when the file is cut to 40.
    if (!MovePointer(file, 0, FILE_CURRENT, kept) ||
        !MovePointer(file, length, FILE_BEGIN, ignored) || !SetEndOfFile(file) ||
        !MovePointer(file, kept, FILE_BEGIN, ignored)) {
        ThrowIOException(u"Failed to set lenght of file");
    }
}

void FileHandle::SetTimes(HANDLE file, const FILETIME& creation, const FILETIME& lastAccess,
                          const FILETIME& lastWrite) {
    if (!SetFileTime(file, PresentOrNull(creation), PresentOrNull(lastAccess),
                     PresentOrNull(lastWrite))) {
        ThrowIOException(u"Failed to set file time");
    }
}
