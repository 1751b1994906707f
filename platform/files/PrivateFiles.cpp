/*
 * Creates, replaces, moves and reads files through POSIX calls and reports failures mostly as
 * errno values returned directly. Checks on a file's kind are made on the open descriptor where
 * there is one, so that they concern the very file that is then changed or read. FolderOf drives
 * the recursion that makes missing parents, and PathExists guards the fallback of MoveAside.
 */
#include "platform/files/PrivateFiles.h"

#include "platform/files/WholeFiles.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::files {

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Works upwards until a folder exists, then creates on the way back: with only "/a" present,
// "/a/b/c" makes "/a/b" first and then "/a/b/c".
int MakePrivateFolders(const std::string& folder) {
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) {
        return S_ISDIR(info.st_mode) ? 0 : ENOTDIR;
    }
    std::string parent = FolderOf(folder);
    // FolderOf returns "/" for "/" and "." for ".", which ends the recursion.
    if (parent != folder) {
        if (int error = MakePrivateFolders(parent)) {
            return error;
        }
    }
    // EEXIST counts as success because another process may have made the folder since the stat
    // above.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST ? 0 : errno;
}

int MakePrivateFile(const std::string& path) {
    // O_NOFOLLOW: a link planted in place of the file is refused rather than followed.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0 && (errno == EACCES || errno == EROFS)) {
        // A file we may read but not create or write: its mode is left to the reader.
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) ? 0 : errno;
    }
    if (descriptor < 0) {
        // O_NOFOLLOW reports a link as ELOOP; callers get EINVAL, as for other things that are not
        // regular files.
        return errno == ELOOP ? EINVAL : errno;
    }
    struct stat info {};
    // A mode of 0644 is narrowed to 0600, while 0444, without the owner's write bit, is left as it
    // is.
    int error = 0;
    if (::fstat(descriptor, &info) != 0) {
        error = errno;
    } else if (!S_ISREG(info.st_mode)) {
        error = EINVAL;
    } else if ((info.st_mode & 0777) != 0600 && (info.st_mode & 0200) != 0 &&
               ::fchmod(descriptor, 0600) != 0) {
        error = errno;
    }
    ::close(descriptor);
    return error;
}

int MoveAside(const std::string& from, const std::string& to) {
    // A hard link then an unlink never replaces an existing target, unlike rename.
    if (::link(from.c_str(), to.c_str()) == 0) {
        return ::unlink(from.c_str()) == 0 ? 0 : errno;
    }
    int error = errno;
    // These two answers are final; other errors may only mean that linking is not possible here.
    if (error == EEXIST || error == ENOENT) {
        return error;
    }
    // File systems without hard links: check, then rename.
    if (PathExists(to)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int ReplacePrivateFile(const std::string& path, std::string_view content) {
    // The temporary file lies in the same folder because rename works only within one file system.
    std::string temporary = path + ".XXXXXX";
    // Replaces the X characters in place, so temporary holds the real name afterwards, and creates
    // the file with mode 0600.
    int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    int error = WriteAll(descriptor, content) ? 0 : errno;
    // close can report a write that failed late, but an earlier error is kept as the cause.
    if (::close(descriptor) != 0 && error == 0) {
        error = errno;
    }
    // Reached only with the content fully written; on an error the old file stays untouched.
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    return error;
}

std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit) {
    // O_NONBLOCK keeps the open from waiting on a pipe without a writer; the check for a regular
    // file then refuses it.
    int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> content;
    if (::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::size_t>(info.st_size) <= limit) {
        content = ReadExactly(descriptor, static_cast<std::size_t>(info.st_size));
    }
    ::close(descriptor);
    return content;
}

std::optional<std::string> UserCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // An empty or relative value is passed over and HOME is tried.
    if (cache != nullptr && cache[0] == '/') {
        return std::string(cache) + "/pacelot";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.cache/pacelot";
    }
    return std::nullopt;
}

bool PathExists(const std::string& path) {
    struct stat info {};
    // lstat does not follow links, so a link with a missing target still counts as existing.
    return ::lstat(path.c_str(), &info) == 0;
}

std::string ErrorText(int error) {
    return std::strerror(error);
}

} // namespace platform::files
