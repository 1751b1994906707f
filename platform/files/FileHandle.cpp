/*
 * Owns one open descriptor together with the access it was opened for, and finds such objects
 * again by handle. The lookups set the last error themselves, so callers only return their failure
 * value.
 */
#include "platform/files/FileHandle.h"

#include "platform/files/FileApi.h"
#include "platform/files/PosixError.h"
#include "platform/kernel/LastError.h"

#include <unistd.h>

namespace platform::files {

FileHandle::FileHandle(int descriptor, DWORD access) : descriptor_(descriptor), access_(access) {}

FileHandle::~FileHandle() {
    // After Close the descriptor is -1, and nothing is left to close here.
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

BOOL FileHandle::Close() {
    int descriptor = descriptor_;
    descriptor_ = -1;
    // The descriptor is gone even when close reports an error, so it is never closed twice.
    return ::close(descriptor) == 0 ? TRUE : FailFromErrno();
}

bool FileHandle::CanRead() const {
    return (access_ & GENERIC_READ) != 0;
}

bool FileHandle::CanWrite() const {
    return (access_ & GENERIC_WRITE) != 0;
}

std::shared_ptr<FileHandle> LookUpFile(HANDLE file) {
    auto object = kernel::LookUpHandle<FileHandle>(file);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
    }
    return object;
}

std::shared_ptr<FileHandle> LookUpWritableFile(HANDLE file) {
    // An invalid handle passes through as null with ERROR_INVALID_HANDLE kept; only a real file
    // without write access gets ERROR_ACCESS_DENIED.
    auto object = LookUpFile(file);
    if (object && !object->CanWrite()) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return object;
}

} // namespace platform::files
