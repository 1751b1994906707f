// The kernel object behind a file handle: an open descriptor and the access it was opened
// with.
#pragma once

#include "platform/WinTypes.h"
#include "platform/kernel/Handle.h"

#include <memory>

namespace platform::files {

class FileHandle : public kernel::KernelObject {
public:
    FileHandle(int descriptor, DWORD access);
    ~FileHandle() override;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    BOOL Close() override;
    int Descriptor() const { return descriptor_; }
    bool CanRead() const;
    bool CanWrite() const;

private:
    int descriptor_;
    DWORD access_;
};

// The file of a handle, or nullptr with ERROR_INVALID_HANDLE.
std::shared_ptr<FileHandle> LookUpFile(HANDLE file);

// The file of a handle opened for writing, or nullptr with ERROR_INVALID_HANDLE or
// ERROR_ACCESS_DENIED.
std::shared_ptr<FileHandle> LookUpWritableFile(HANDLE file);

} // namespace platform::files
