/*
 * Translates errno values through a fixed table. Win32ErrorForPath refines the one ambiguous case,
 * ENOENT, by looking at the folder on disk.
 */
#include "platform/files/PosixError.h"

#include "platform/kernel/LastError.h"

#include <cerrno>
#include <sys/stat.h>

namespace platform::files {

DWORD Win32ErrorFromErrno(int error) {
    switch (error) {
    case 0:
        return ERROR_SUCCESS;
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    // Writing to a read-only file system or opening a folder as a file also counts as denied
    // access.
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case EBADF:
        return ERROR_INVALID_HANDLE;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case EMFILE:
    case ENFILE:
        return ERROR_TOO_MANY_OPEN_FILES;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return ERROR_DISK_FULL;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    case EINVAL:
        return ERROR_INVALID_PARAMETER;
    case ENOTEMPTY:
        return ERROR_DIR_NOT_EMPTY;
    case ETXTBSY:
    case EBUSY:
        return ERROR_SHARING_VIOLATION;
    case ELOOP:
        return ERROR_INVALID_NAME;
    // Values without a case of their own still give an error code, so a failure never turns into
    // ERROR_SUCCESS.
    default:
        return ERROR_INVALID_FUNCTION;
    }
}

DWORD Win32ErrorForPath(int error, const std::string& path) {
    if (error != ENOENT) {
        return Win32ErrorFromErrno(error);
    }
    auto slash = path.find_last_of('/');
    // "a/b.txt" checks "a", "b.txt" checks "." and "/b.txt" checks "/", where cutting at the slash
    // would leave an empty path.
    std::string folder = slash == std::string::npos ? "."
                         : slash == 0               ? "/"
                                                    : path.substr(0, slash);
    struct stat info {};
    bool folderExists = ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    return folderExists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
}

BOOL FailFromErrno() {
    // Must run straight after the failed call, since another library call in between may change
    // errno.
    SetLastError(Win32ErrorFromErrno(errno));
    return FALSE;
}

} // namespace platform::files
