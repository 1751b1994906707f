/*
 * Carries out the Win32 file calls on Linux descriptors. CreateFileW converts the path and the
 * flags, opens the file and registers a FileHandle that owns the descriptor. The calls that take a
 * handle look that object up first, which also checks write access where they need it, and then
 * work on its descriptor. Failures come back as the call's failure value with the reason in the
 * last error. DeleteFileW works on a path alone.
 */
#include "platform/files/FileApi.h"

#include "platform/files/FileHandle.h"
#include "platform/files/FileTime.h"
#include "platform/files/PosixError.h"
#include "platform/files/PosixPath.h"
#include "platform/kernel/LastError.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using platform::files::FailFromErrno;
using platform::files::FileHandle;

namespace {

// Turns access and disposition into flags for open, or nothing for a combination that CreateFileW
// refuses as an invalid parameter. O_PATH serves only OPEN_EXISTING, because open ignores O_CREAT
// and O_TRUNC beside it.
std::optional<int> OpenFlags(DWORD access, DWORD creationDisposition) {
    int flags = O_CLOEXEC;
    bool reads = (access & GENERIC_READ) != 0;
    bool writes = (access & GENERIC_WRITE) != 0;
    // Without access the file is opened for queries only, unless it may be made or cut.
    int queryOnly = creationDisposition == OPEN_EXISTING ? O_PATH : O_RDONLY;
    flags |= reads && writes ? O_RDWR : writes ? O_WRONLY : reads ? O_RDONLY : queryOnly;
    switch (creationDisposition) {
    case CREATE_NEW:
        return flags | O_CREAT | O_EXCL;
    case CREATE_ALWAYS:
        return flags | O_CREAT | O_TRUNC;
    case OPEN_EXISTING:
        return flags;
    case OPEN_ALWAYS:
        return flags | O_CREAT;
    case TRUNCATE_EXISTING:
        // Cutting a file needs write access, so GENERIC_READ alone is refused here before the file
        // is touched.
        return writes ? std::optional<int>(flags | O_TRUNC) : std::nullopt;
    default:
        return std::nullopt;
    }
}

HANDLE FailCreate(DWORD error) {
    SetLastError(error);
    return INVALID_HANDLE_VALUE;
}

// Sets the last error that tells a successful result equal to the failure value apart.
DWORD SucceedWithLowPart(std::uint64_t value, LPDWORD highPart) {
    if (highPart != nullptr) {
        *highPart = static_cast<DWORD>(value >> 32);
    }
    auto low = static_cast<DWORD>(value);
    // A size of 0x1FFFFFFFF gives high part 1 and low part 0xFFFFFFFF, the same value as a
    // failure; only the cleared last error shows that the call succeeded.
    if (low == 0xFFFFFFFFUL) {
        SetLastError(NO_ERROR);
    }
    return low;
}

// The position a move starts from, found without moving, so a refused move leaves the
// file pointer where it was.
std::optional<std::int64_t> SeekOrigin(int descriptor, DWORD moveMethod) {
    struct stat info {};
    switch (moveMethod) {
    case FILE_BEGIN:
        return 0;
    case FILE_CURRENT:
        // Seeking by 0 from the current position reports it without moving.
        if (off_t position = ::lseek(descriptor, 0, SEEK_CUR); position >= 0) {
            return position;
        }
        break;
    case FILE_END:
        if (::fstat(descriptor, &info) == 0) {
            return info.st_size;
        }
        break;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return std::nullopt;
    }
    // Reached only after lseek or fstat failed, while errno still holds the reason; an unknown
    // move method has returned above with its own error.
    FailFromErrno();
    return std::nullopt;
}

// Refuses what neither transfer can do, before any byte moves. A null buffer is accepted when the
// count is 0, as nothing is then read from it or written to it.
bool CheckTransfer(LPCVOID buffer, DWORD count, LPOVERLAPPED overlapped) {
    if (overlapped != nullptr || (buffer == nullptr && count > 0)) {
        SetLastError(overlapped != nullptr ? ERROR_NOT_SUPPORTED : ERROR_INVALID_PARAMETER);
        return false;
    }
    return true;
}

// What a step that moves no byte means: the end of the file for a read, no room for a write.
enum class AtZero { Ends, Fails };

// Repeats a read or write step (given the bytes done so far) until count bytes are moved,
// keeping *moved up to date so that a failure still reports what was done.
template <class Step> BOOL TransferAll(Step step, DWORD count, LPDWORD moved, AtZero atZero) {
    // A count of 0 skips the loop and succeeds without a system call. Otherwise one step may move
    // less than asked, so the next continues at done. With 10 bytes wanted and 4 left in the file,
    // the first read gives 4, the second gives 0, and the call succeeds with *moved at 4.
    DWORD done = 0;
    while (done < count) {
        ssize_t result = step(done);
        // A signal arrived before any byte moved in this step; the same step is simply tried
        // again.
        if (result < 0 && errno == EINTR) {
            continue;
        }
        if (result < 0) {
            return FailFromErrno();
        }
        if (result == 0) {
            if (atZero == AtZero::Ends) {
                break;
            }
            SetLastError(ERROR_DISK_FULL);
            return FALSE;
        }
        done += static_cast<DWORD>(result);
        if (moved != nullptr) {
            *moved = done;
        }
    }
    return TRUE;
}

// UTIME_OMIT tells futimens to leave that time alone; a zeroed timespec would set it to 1970
// instead.
timespec TimeOrOmit(const FILETIME* time) {
    if (time != nullptr) {
        return platform::files::TimespecFromFileTime(*time);
    }
    timespec omitted{};
    omitted.tv_nsec = UTIME_OMIT;
    return omitted;
}

} // namespace

HANDLE CreateFileW(LPCWSTR fileName, DWORD desiredAccess, DWORD /*shareMode*/,
                   LPSECURITY_ATTRIBUTES /*securityAttributes*/, DWORD creationDisposition,
                   DWORD flagsAndAttributes, HANDLE /*templateFile*/) {
    // On failure the last error stays as ToPosixPath left it.
    auto path = platform::files::ToPosixPath(fileName);
    if (!path) {
        return INVALID_HANDLE_VALUE;
    }
    auto flags = OpenFlags(desiredAccess, creationDisposition);
    if (!flags) {
        return FailCreate(ERROR_INVALID_PARAMETER);
    }
    struct stat before {};
    // Asked before open, since O_CREAT would make the file exist and the answer would then always
    // be yes.
    bool existed = ::stat(path->c_str(), &before) == 0;
    // The mode matters only if open makes the file, and the process's umask still takes bits from
    // it.
    mode_t mode = (flagsAndAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444 : 0666;
    int descriptor = ::open(path->c_str(), *flags, mode);
    if (descriptor < 0) {
        return FailCreate(platform::files::Win32ErrorForPath(errno, *path));
    }
    struct stat info {};
    // A folder can be opened for reading or with O_PATH, so success above does not rule one out.
    // The check asks the descriptor, not the path, and so describes what was really opened.
    if (::fstat(descriptor, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(descriptor);
        return FailCreate(ERROR_ACCESS_DENIED);
    }
    // From here the FileHandle owns the descriptor and closes it. It keeps the requested access
    // too, which the later calls check before they read or write.
    HANDLE handle =
        platform::kernel::RegisterHandle(std::make_shared<FileHandle>(descriptor, desiredAccess));
    bool reportsExisting =
        creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
    // Set last, so that nothing done above can overwrite it. The handle is valid in both cases;
    // ERROR_ALREADY_EXISTS here is news, not a failure.
    SetLastError(existed && reportsExisting ? ERROR_ALREADY_EXISTS : NO_ERROR);
    return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead,
              LPOVERLAPPED overlapped) {
    // Cleared before any check, so that a refused call reports 0 bytes and not the caller's old
    // value.
    if (bytesRead != nullptr) {
        *bytesRead = 0;
    }
    auto handle = platform::files::LookUpFile(file);
    if (!handle || !CheckTransfer(buffer, bytesToRead, overlapped)) {
        return FALSE;
    }
    if (!handle->CanRead()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    auto* bytes = static_cast<char*>(buffer);
    return TransferAll(
        [&](DWORD done) { return ::read(handle->Descriptor(), bytes + done, bytesToRead - done); },
        bytesToRead, bytesRead, AtZero::Ends);
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten,
               LPOVERLAPPED overlapped) {
    if (bytesWritten != nullptr) {
        *bytesWritten = 0;
    }
    // A handle without GENERIC_WRITE is refused here with ERROR_ACCESS_DENIED, before the buffer
    // is checked.
    auto handle = platform::files::LookUpWritableFile(file);
    if (!handle || !CheckTransfer(buffer, bytesToWrite, overlapped)) {
        return FALSE;
    }
    const auto* bytes = static_cast<const char*>(buffer);
    return TransferAll(
        [&](DWORD done) {
            return ::write(handle->Descriptor(), bytes + done, bytesToWrite - done);
        },
        bytesToWrite, bytesWritten, AtZero::Fails);
}

DWORD SetFilePointer(HANDLE file, LONG distance, PLONG distanceHigh, DWORD moveMethod) {
    auto handle = platform::files::LookUpFile(file);
    if (!handle) {
        return INVALID_SET_FILE_POINTER;
    }
    // Without a high part the distance keeps its sign: -16 moves back 16 bytes.
    std::int64_t move = distance;
    if (distanceHigh != nullptr) {
        // With a high part the two halves form one signed 64-bit number, and the low half must
        // lose its own sign. High -1 with low -16 is -16, but high 0 with low -16 is 4294967280
        // forward.
        move = static_cast<std::int64_t>((static_cast<std::uint64_t>(*distanceHigh) << 32) |
                                         static_cast<DWORD>(distance));
    }
    auto origin = SeekOrigin(handle->Descriptor(), moveMethod);
    if (!origin) {
        return INVALID_SET_FILE_POINTER;
    }
    std::int64_t target = *origin + move;
    // Checked before the pointer moves, so a refused target leaves it in place. Position
    // 0xFFFFFFFF itself is allowed without a high part; one byte further is not, as the caller
    // could not be told the upper half.
    if (target < 0 || (distanceHigh == nullptr && target > 0xFFFFFFFFLL)) {
        SetLastError(target < 0 ? ERROR_NEGATIVE_SEEK : ERROR_INVALID_PARAMETER);
        return INVALID_SET_FILE_POINTER;
    }
    if (::lseek(handle->Descriptor(), target, SEEK_SET) < 0) {
        FailFromErrno();
        return INVALID_SET_FILE_POINTER;
    }
    // The high part is both input and output: it is overwritten with the new position's upper
    // half, on success only.
    return SucceedWithLowPart(static_cast<std::uint64_t>(target),
                              reinterpret_cast<LPDWORD>(distanceHigh));
}

DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh) {
    auto handle = platform::files::LookUpFile(file);
    struct stat info {};
    if (!handle) {
        return INVALID_FILE_SIZE;
    }
    // The size comes from the descriptor, so the file position plays no part and is not moved.
    if (::fstat(handle->Descriptor(), &info) != 0) {
        FailFromErrno();
        return INVALID_FILE_SIZE;
    }
    return SucceedWithLowPart(static_cast<std::uint64_t>(info.st_size), fileSizeHigh);
}

BOOL FlushFileBuffers(HANDLE file) {
    auto handle = platform::files::LookUpWritableFile(file);
    if (!handle) {
        return FALSE;
    }
    return ::fsync(handle->Descriptor()) == 0 ? TRUE : FailFromErrno();
}

BOOL SetEndOfFile(HANDLE file) {
    auto handle = platform::files::LookUpWritableFile(file);
    if (!handle) {
        return FALSE;
    }
    // The current position becomes the new length. When it lies past the end, ftruncate fills the
    // gap with zero bytes; the position itself stays where it is.
    off_t position = ::lseek(handle->Descriptor(), 0, SEEK_CUR);
    if (position < 0 || ::ftruncate(handle->Descriptor(), position) != 0) {
        return FailFromErrno();
    }
    return TRUE;
}

BOOL SetFileTime(HANDLE file, const FILETIME* /*creationTime*/, const FILETIME* lastAccessTime,
                 const FILETIME* lastWriteTime) {
    auto handle = platform::files::LookUpWritableFile(file);
    if (!handle) {
        return FALSE;
    }
    // futimens expects the access time first and the write time second.
    timespec times[2] = {TimeOrOmit(lastAccessTime), TimeOrOmit(lastWriteTime)};
    return ::futimens(handle->Descriptor(), times) == 0 ? TRUE : FailFromErrno();
}

BOOL DeleteFileW(LPCWSTR fileName) {
    std::optional<std::string> path = platform::files::ToPosixPath(fileName);
    if (!path) {
        return FALSE;
    }
    struct stat info {};
    // lstat does not follow a symbolic link, so a link to a folder is not taken for a folder and
    // the link itself is removed. If lstat fails, unlink is still tried and supplies the error.
    if (::lstat(path->c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    return ::unlink(path->c_str()) == 0 ? TRUE : FailFromErrno();
}
