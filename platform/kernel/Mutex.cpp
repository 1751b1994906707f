#include "platform/kernel/Mutex.h"

#include "platform/kernel/FileDescriptor.h"
#include "platform/kernel/Handle.h"
#include "platform/kernel/LastError.h"
#include "platform/kernel/RuntimeFolder.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/WideString.h"

#include <cerrno>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <unistd.h>

namespace platform::kernel {

namespace {

FileDescriptor OpenLockFile(const std::string& path) {
    return FileDescriptor(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
}

int Lock(const FileDescriptor& file, int operation) {
    int result;
    do {
        result = ::flock(file.Get(), operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// The longest lock-file name part a mutex name may give; file names end at 255 bytes.
constexpr std::size_t maxEncodedName = 240;

// The mutex name as a file name: letters, digits, braces, '-' and '_' stand for themselves,
// every other code unit is written as %XXXX, so no name can reach outside the folder.
std::string EncodeName(LPCWSTR name) {
    static const char hex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char16_t* p = name; *p != u'\0'; ++p) {
        const char16_t c = *p;
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || iswdigit(c) ||
                           c == u'{' || c == u'}' || c == u'-' || c == u'_';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            for (int shift = 12; shift >= 0; shift -= 4) {
                encoded += hex[(c >> shift) & 0xF];
            }
        }
    }
    return encoded;
}

class MutexObject : public KernelObject {
public:
    explicit MutexObject(FileDescriptor lockFile) : lockFile_(std::move(lockFile)) {}

    void TakeOwnership() {
        std::lock_guard lock(mutex_);
        owner_ = GetCurrentThreadId();
        ++depth_;
    }

    BOOL Release() {
        std::lock_guard lock(mutex_);
        if (depth_ == 0 || owner_ != GetCurrentThreadId()) {
            SetLastError(ERROR_NOT_OWNER);
            return FALSE;
        }
        --depth_;
        return TRUE;
    }

    // Closing the lock file drops this handle's shared lock on the name.
    BOOL Close() override {
        lockFile_ = FileDescriptor();
        return TRUE;
    }

private:
    FileDescriptor lockFile_;
    std::mutex mutex_;
    DWORD owner_ = 0;
    unsigned depth_ = 0;
};

// The result of opening a name: the lock file holding a shared lock, and whether the mutex
// existed before.
struct OpenedName {
    FileDescriptor lockFile;
    bool existed = false;
};

// Every holder of a name keeps a shared lock on its lock file. Whether anyone holds it shows
// by trying an exclusive lock; the gate file makes that test and the step down to a shared
// lock one step for all processes, as flock converts a lock in two steps.
std::optional<OpenedName> OpenName(const std::string& folder, const std::string& encodedName) {
    FileDescriptor gate = OpenLockFile(folder + "/mutex.gate");
    FileDescriptor lockFile = OpenLockFile(folder + "/mutex-" + encodedName + ".lock");
    if (!gate.IsOpen() || !lockFile.IsOpen() || Lock(gate, LOCK_EX) != 0) {
        return std::nullopt;
    }
    OpenedName opened;
    opened.existed = Lock(lockFile, LOCK_EX | LOCK_NB) != 0;
    if (Lock(lockFile, LOCK_SH | LOCK_NB) != 0) {
        return std::nullopt;
    }
    opened.lockFile = std::move(lockFile);
    return opened;
}

HANDLE Fail(DWORD error) {
    SetLastError(error);
    return nullptr;
}

} // namespace

} // namespace platform::kernel

HANDLE CreateMutexW(LPSECURITY_ATTRIBUTES /*attributes*/, BOOL initialOwner, LPCWSTR name) {
    using namespace platform::kernel;
    OpenedName opened;
    if (name != nullptr) {
        const std::string encoded = EncodeName(name);
        if (encoded.size() > maxEncodedName) {
            return Fail(ERROR_FILENAME_EXCED_RANGE);
        }
        const std::optional<std::string> folder = PrivateRuntimeFolder();
        std::optional<OpenedName> named = folder ? OpenName(*folder, encoded) : std::nullopt;
        if (!named) {
            return Fail(ERROR_ACCESS_DENIED);
        }
        opened = std::move(*named);
    }
    auto mutex = std::make_shared<MutexObject>(std::move(opened.lockFile));
    if (initialOwner && !opened.existed) {
        mutex->TakeOwnership();
    }
    HANDLE handle = RegisterHandle(mutex);
    SetLastError(opened.existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
    return handle;
}

BOOL ReleaseMutex(HANDLE mutex) {
    const auto object = platform::kernel::LookUpHandle<platform::kernel::MutexObject>(mutex);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return object->Release();
}
