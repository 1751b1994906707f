// The registry file on disk. Sections: file helpers, the folder lock, reading, writing, what
// went wrong.
#include "platform/registry/RegistryStore.h"

#include "platform/clock/Clock.h"
#include "platform/files/PosixError.h"
#include "platform/files/PrivateFiles.h"
#include "platform/files/WholeFiles.h"
#include "platform/kernel/Conversion.h"
#include "platform/kernel/DebugOutput.h"
#include "platform/kernel/LastError.h"
#include "platform/registry/RegistryText.h"
#include "platform/registry/RootKeys.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::registry {

namespace {

// A larger file is no registry of ours; it is treated as damaged rather than read.
constexpr off_t MaxFileSize = 16 * 1024 * 1024;
constexpr const char* TemporarySuffix = ".tmp-";
// How long a change waits for the lock another writer holds, and in what steps, before it is
// given up: a writer of ours holds it for milliseconds, anyone holding it longer must not
// freeze the window.
constexpr ULONGLONG LockPatienceMs = 2000;
constexpr DWORD LockStepMs = 10;
// The kernel's own limit on the links a path may pass through.
constexpr int MaxLinks = 40;

// ---- File helpers ----

std::string BaseNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The Win32 code for errno, with EIO told as the fault of the operation that met it.
DWORD ErrorOfErrno(int error, DWORD ioFault) {
    return error == EIO ? ioFault : files::Win32ErrorFromErrno(error);
}

// The file a path finally names, through its symbolic links: a save replaces that file, so a
// link at the settings path stays a link and its target gets the changes. Nothing, with
// errno set, when a link cannot be read or the links loop.
std::optional<std::string> FinalTarget(std::string path) {
    for (int link = 0; link < MaxLinks; ++link) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
            return path;
        }
        std::string target(PATH_MAX, '\0');
        ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) {
            return std::nullopt;
        }
        target.resize(static_cast<std::size_t>(length));
        path = target.starts_with('/') ? target : files::FolderOf(path) + "/" + target;
    }
    errno = ELOOP;
    return std::nullopt;
}

// Temporary files left by a writer that died before its rename. Only called under the
// folder lock, when no writer of ours is busy.
void RemoveStaleTemporaries(const std::string& folder, const std::string& baseName) {
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return;
    }
    std::string prefix = baseName + TemporarySuffix;
    while (const dirent* entry = ::readdir(directory)) {
        if (std::string_view(entry->d_name).starts_with(prefix)) {
            ::unlinkat(::dirfd(directory), entry->d_name, 0);
        }
    }
    ::closedir(directory);
}

// ---- The folder lock ----

// An exclusive lock on the file's folder that serialises the writers of all processes. It
// waits at most LockPatienceMs for another holder, then fails with ERROR_CANTWRITE.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (descriptor_ < 0) {
            error_ = files::Win32ErrorFromErrno(errno);
            return;
        }
        ULONGLONG start = GetTickCount64();
        while (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EWOULDBLOCK && GetTickCount64() - start < LockPatienceMs) {
                Sleep(LockStepMs);
                continue;
            }
            error_ = errno == EWOULDBLOCK ? ERROR_CANTWRITE : files::Win32ErrorFromErrno(errno);
            ::close(descriptor_);
            descriptor_ = -1;
            return;
        }
    }
    ~FolderLock() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // ERROR_SUCCESS when the lock is held.
    DWORD Error() const { return error_; }

private:
    int descriptor_;
    DWORD error_ = ERROR_SUCCESS;
};

class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

} // namespace

std::string RegistryFilePath() {
    if (const char* explicitPath = std::getenv("PACELOT_REGISTRY"); explicitPath && *explicitPath) {
        return explicitPath;
    }
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/') {
        return std::string(config) + "/pacelot/registry.reg";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.config/pacelot/registry.reg";
    }
    return {};
}

namespace {

bool IsSpecialFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode);
}

} // namespace

bool RegistryStore::Stamp::operator==(const Stamp& other) const {
    return exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modified.tv_sec == other.modified.tv_sec &&
           modified.tv_nsec == other.modified.tv_nsec;
}

RegistryStore::RegistryStore() = default;
RegistryStore::~RegistryStore() = default;

RegistryStore::Stamp RegistryStore::StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        return Stamp{};
    }
    return Stamp{true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

RegistryStore::Stamp RegistryStore::StampOfDescriptor(int descriptor) {
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        return Stamp{};
    }
    return Stamp{true, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
}

const Key& RegistryStore::Read() {
    FollowPath();
    Refresh();
    return *top_;
}

LONG RegistryStore::Apply(const Change& change) {
    FollowPath();
    if (path_.empty()) {
        return Refused(ERROR_PATH_NOT_FOUND);
    }
    std::optional<std::string> target = FinalTarget(path_);
    if (!target) {
        return Refused(static_cast<LONG>(files::Win32ErrorFromErrno(errno)));
    }
    std::string folder = files::FolderOf(*target);
    if (int error = files::MakePrivateFolders(folder)) {
        return Refused(static_cast<LONG>(files::Win32ErrorForPath(error, folder)));
    }
    FolderLock lock(folder);
    if (lock.Error() != ERROR_SUCCESS) {
        return Refused(static_cast<LONG>(lock.Error()));
    }
    FlagScope locked(folderLocked_);
    Refresh();
    if (writesRefused_) {
        return Refused(ERROR_CANTWRITE);
    }
    bool changed = false;
    LONG result = change(*top_, changed);
    if (result != ERROR_SUCCESS || !changed) {
        return result;
    }
    result = Save(*target);
    if (result != ERROR_SUCCESS) {
        loaded_.reset();
        return Refused(result);
    }
    return result;
}

// A new path (the environment changed, as tests do) starts from a tree not yet read.
void RegistryStore::FollowPath() {
    std::string path = RegistryFilePath();
    if (path != path_) {
        path_ = std::move(path);
        loaded_.reset();
        readError_ = ERROR_SUCCESS;
    }
}

void RegistryStore::Refresh() {
    if (!top_ || !loaded_ || !(*loaded_ == StampOf(path_))) {
        Load();
    }
}

// ---- Reading ----

void RegistryStore::Load() {
    top_ = MakeTopKey();
    writesRefused_ = false;
    bool toldBefore = readError_ != ERROR_SUCCESS;
    readError_ = ERROR_SUCCESS;
    loaded_ = Stamp{};
    if (path_.empty()) {
        return;
    }
    // A device, pipe or socket at that path is nobody's settings file: it must neither be
    // read (a pipe would block) nor moved aside and replaced (/dev/null would become a file).
    if (IsSpecialFile(path_)) {
        writesRefused_ = true;
        loaded_ = StampOf(path_);
        return;
    }
    int descriptor = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) {
        // A path through a file that is no folder names no file either.
        if (errno != ENOENT && errno != ENOTDIR) {
            LoadUnreadable(errno, toldBefore);
        }
        return;
    }
    struct stat info {};
    Stamp stamp = StampOfDescriptor(descriptor);
    bool fits =
        ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxFileSize;
    std::optional<std::string> text =
        fits ? files::ReadExactly(descriptor, static_cast<std::size_t>(info.st_size))
             : std::nullopt;
    int readError = errno;
    ::close(descriptor);
    if (fits && !text) {
        LoadUnreadable(readError, toldBefore);
        return;
    }
    std::unique_ptr<Key> parsed = text ? ParseRegistryText(*text) : nullptr;
    if (!parsed) {
        LoadDamaged(stamp);
        return;
    }
    top_ = std::move(parsed);
    loaded_ = stamp;
}

// A file that cannot be read may well be sound (one run as another user leaves it theirs):
// it stays as it is, the registry reads as empty and refuses changes, and the reason goes out
// as one debug line (standard error), unless it was at the load before this one already.
void RegistryStore::LoadUnreadable(int error, bool toldBefore) {
    writesRefused_ = true;
    readError_ = ErrorOfErrno(error, ERROR_READ_FAULT);
    loaded_ = StampOf(path_);
    if (!toldBefore) {
        std::string line = "the settings file " + path_ + " cannot be read (" +
                           std::strerror(error) +
                           "); running on the default settings, leaving the file as it is";
        OutputDebugStringW(kernel::FromUtf8(line).c_str());
    }
}

// Moves the damaged file aside, unless it was replaced meanwhile, in which case the new
// file is read instead. Through a link it is the link's target that is moved.
void RegistryStore::LoadDamaged(const Stamp& damaged) {
    std::optional<std::string> target = FinalTarget(path_);
    std::optional<FolderLock> lock;
    if (target && !folderLocked_) {
        lock.emplace(files::FolderOf(*target));
    }
    if (!target || (lock && lock->Error() != ERROR_SUCCESS)) {
        writesRefused_ = true;
        loaded_ = damaged;
        return;
    }
    if (!(StampOf(path_) == damaged)) {
        Load();
        return;
    }
    std::string prefix = *target + ".damaged-" + std::to_string(::time(nullptr)) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string aside = prefix + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, target->c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) ==
            0) {
            loaded_ = StampOf(path_);
            return;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    writesRefused_ = true;
    loaded_ = damaged;
}

// ---- Writing ----

LONG RegistryStore::Save(const std::string& target) {
    std::string folder = files::FolderOf(target);
    RemoveStaleTemporaries(folder, BaseNameOf(target));
    std::string temporary = target + TemporarySuffix + "XXXXXX";
    int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return static_cast<LONG>(ErrorOfErrno(errno, ERROR_WRITE_FAULT));
    }
    std::string text = FormatRegistryText(*top_);
    bool written = files::WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    int error = errno;
    Stamp stamp = StampOfDescriptor(descriptor);
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = written ? errno : error;
        ::unlink(temporary.c_str());
        return static_cast<LONG>(ErrorOfErrno(error, ERROR_WRITE_FAULT));
    }
    // The rename itself reaches the disk only when the folder is flushed.
    if (int folderDescriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folderDescriptor >= 0) {
        ::fsync(folderDescriptor);
        ::close(folderDescriptor);
    }
    loaded_ = stamp;
    return ERROR_SUCCESS;
}

// ---- What went wrong ----

LONG RegistryStore::Refused(LONG error) {
    ++failedWrites_;
    lastWriteError_ = static_cast<DWORD>(error);
    return error;
}

StoreState RegistryStore::State() const {
    return StoreState{kernel::FromUtf8(path_), readError_, failedWrites_, lastWriteError_};
}

} // namespace platform::registry
