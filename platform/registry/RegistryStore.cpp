// The registry file on disk. Sections: file helpers, the folder lock, reading, writing.
#include "platform/registry/RegistryStore.h"

#include "platform/files/PosixError.h"
#include "platform/kernel/LastError.h"
#include "platform/registry/RegistryText.h"
#include "platform/registry/RootKeys.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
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

// ---- File helpers ----

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Makes the folder and its missing parents, private to the user; returns an errno value.
int MakeFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    std::string parent = FolderOf(folder);
    if (parent != folder) {
        if (int error = MakeFolders(parent)) {
            return error;
        }
    }
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

std::optional<std::string> ReadAll(int descriptor, off_t size) {
    std::string text(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = ::read(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(count);
    }
    return text;
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t count = ::write(descriptor, text.data() + done, text.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            if (count == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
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

// An exclusive lock on the file's folder that serialises the writers of all processes.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX) != 0) {
            if (errno != EINTR) {
                error_ = errno;
                ::close(descriptor_);
                descriptor_ = -1;
                return;
            }
        }
        if (descriptor_ < 0 && error_ == 0) {
            error_ = errno;
        }
    }
    ~FolderLock() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    int Error() const { return error_; }
    int Descriptor() const { return descriptor_; }

private:
    int descriptor_;
    int error_ = 0;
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
        return ERROR_PATH_NOT_FOUND;
    }
    std::string folder = FolderOf(path_);
    if (int error = MakeFolders(folder)) {
        return static_cast<LONG>(files::Win32ErrorForPath(error, folder));
    }
    FolderLock lock(folder);
    if (lock.Error() != 0) {
        return static_cast<LONG>(files::Win32ErrorFromErrno(lock.Error()));
    }
    FlagScope locked(folderLocked_);
    Refresh();
    if (writesRefused_) {
        return ERROR_CANTWRITE;
    }
    bool changed = false;
    LONG result = change(*top_, changed);
    if (result != ERROR_SUCCESS || !changed) {
        return result;
    }
    result = Save();
    if (result != ERROR_SUCCESS) {
        loaded_.reset();
    }
    return result;
}

// A new path (the environment changed, as tests do) starts from a tree not yet read.
void RegistryStore::FollowPath() {
    std::string path = RegistryFilePath();
    if (path != path_) {
        path_ = std::move(path);
        loaded_.reset();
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
        if (errno != ENOENT) {
            LoadDamaged(StampOf(path_));
        }
        return;
    }
    struct stat info {};
    Stamp stamp = StampOfDescriptor(descriptor);
    std::optional<std::string> text;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= MaxFileSize) {
        text = ReadAll(descriptor, info.st_size);
    }
    ::close(descriptor);
    std::unique_ptr<Key> parsed = text ? ParseRegistryText(*text) : nullptr;
    if (!parsed) {
        LoadDamaged(stamp);
        return;
    }
    top_ = std::move(parsed);
    loaded_ = stamp;
}

// Moves the damaged file aside, unless it was replaced meanwhile, in which case the new
// file is read instead.
void RegistryStore::LoadDamaged(const Stamp& damaged) {
    std::optional<FolderLock> lock;
    if (!folderLocked_) {
        lock.emplace(FolderOf(path_));
    }
    if (!(StampOf(path_) == damaged)) {
        Load();
        return;
    }
    std::string prefix = path_ + ".damaged-" + std::to_string(::time(nullptr)) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string aside = prefix + std::to_string(attempt);
        if (::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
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

LONG RegistryStore::Save() {
    std::string folder = FolderOf(path_);
    RemoveStaleTemporaries(folder, BaseNameOf(path_));
    std::string temporary = path_ + TemporarySuffix + "XXXXXX";
    int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return static_cast<LONG>(files::Win32ErrorFromErrno(errno));
    }
    std::string text = FormatRegistryText(*top_);
    bool written = WriteAll(descriptor, text) && ::fsync(descriptor) == 0;
    int error = errno;
    Stamp stamp = StampOfDescriptor(descriptor);
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path_.c_str()) != 0) {
        error = written ? errno : error;
        ::unlink(temporary.c_str());
        return static_cast<LONG>(files::Win32ErrorFromErrno(error));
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

} // namespace platform::registry
