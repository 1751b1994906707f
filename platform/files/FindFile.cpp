/*
 * A search does all its folder reading up front: FindFirstFileW converts the path, gathers the
 * complete entries of the matches and stores them in a FindSearch behind a handle. FindNextFileW
 * then only steps a cursor through that stored list, so later changes in the folder do not show.
 * The helpers set the last error for the case that nothing is found, and FindFirstFileW clears it
 * again on success. FindClose gives the handle back.
 */
#include "platform/files/FindFile.h"

#include "platform/files/FileAttributes.h"
#include "platform/files/FileTime.h"
#include "platform/files/PosixError.h"
#include "platform/files/PosixPath.h"
#include "platform/files/Utf8.h"
#include "platform/files/Wildcard.h"
#include "platform/kernel/Handle.h"
#include "platform/kernel/LastError.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// The matches of one search, found when it starts and handed out one by one.
class FindSearch : public platform::kernel::KernelObject {
public:
    explicit FindSearch(std::vector<WIN32_FIND_DATAW> matches) : matches_(std::move(matches)) {}
    // The folder was closed when the list was built, so there is nothing left to release here.
    BOOL Close() override { return TRUE; }

    // Copies the current match and moves on. Past the end it leaves data untouched and returns
    // false on each further call.
    bool Next(WIN32_FIND_DATAW& data) {
        if (next_ >= matches_.size()) {
            return false;
        }
        data = matches_[next_++];
        return true;
    }

private:
    std::vector<WIN32_FIND_DATAW> matches_;
    std::size_t next_ = 0;
};

struct SplitPath {
    std::string folder; // ends with '/' unless empty (the current folder)
    std::string name;
};

// The slash stays with the folder, so folder + name is the path again: "a/b*" gives "a/" and "b*",
// and "/x" gives "/" and "x".
SplitPath Split(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return {"", path};
    }
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// The entry's data, or nothing when it vanished meanwhile or its name does not fit.
std::optional<WIN32_FIND_DATAW> DescribeEntry(const std::string& path, const std::string& name) {
    struct stat info {};
    // stat describes the target of a link. When that fails, as for a link whose target is gone,
    // lstat describes the link itself.
    if (::stat(path.c_str(), &info) != 0 && ::lstat(path.c_str(), &info) != 0) {
        return std::nullopt;
    }
    auto wideName = platform::files::FromUtf8(name);
    // At most MAX_PATH - 1 units fit, because the zeroed cFileName must keep a terminating zero
    // after the copy.
    if (!wideName || wideName->size() >= MAX_PATH) {
        return std::nullopt;
    }
    WIN32_FIND_DATAW data{};
    data.dwFileAttributes = platform::files::AttributesOf(info, name);
    data.ftLastWriteTime = platform::files::FileTimeFromTimespec(info.st_mtim);
    data.ftLastAccessTime = platform::files::FileTimeFromTimespec(info.st_atim);
    data.ftCreationTime = data.ftLastWriteTime;
    // Folders keep a size of 0. A file of 5 GiB (0x140000000 bytes) gets high 1 and low
    // 0x40000000.
    if (!S_ISDIR(info.st_mode)) {
        auto size = static_cast<std::uint64_t>(info.st_size);
        data.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        data.nFileSizeLow = static_cast<DWORD>(size);
    }
    std::copy(wideName->begin(), wideName->end(), data.cFileName);
    return data;
}

// The names in the folder that match the pattern, in byte order; nothing (with the last
// error set) when the folder cannot be read.
std::optional<std::vector<std::string>> MatchingNames(const std::string& folder,
                                                      std::u16string_view pattern) {
    DIR* directory = ::opendir(folder.empty() ? "." : folder.c_str());
    if (directory == nullptr) {
        // The general mapping would call ENOENT a missing file, but here it is the folder that is
        // missing.
        SetLastError(errno == ENOENT ? ERROR_PATH_NOT_FOUND
                                     : platform::files::Win32ErrorFromErrno(errno));
        return std::nullopt;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(directory)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        auto wideName = platform::files::FromUtf8(name);
        // A name that is not valid UTF-8 has no wide form to hand out, so it is skipped.
        if (wideName && platform::files::MatchesWildcard(pattern, *wideName)) {
            names.push_back(std::move(name));
        }
    }
    ::closedir(directory);
    // readdir gives no fixed order; sorting is what makes searches repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

// Gives nothing when the search cannot be made, and an empty list when it simply matches nothing.
// In both cases the last error is already set for the caller.
std::optional<std::vector<WIN32_FIND_DATAW>> FindMatches(const std::string& path) {
    SplitPath parts = Split(path);
    auto pattern = platform::files::FromUtf8(parts.name);
    auto folder = platform::files::FromUtf8(parts.folder);
    // The path comes from ToPosixPath as valid UTF-8, and a cut at '/' cannot split a multi-byte
    // character, so both conversions hold a value here.
    if (platform::files::HasWildcard(*folder)) {
        SetLastError(ERROR_INVALID_NAME);
        return std::nullopt;
    }
    std::vector<WIN32_FIND_DATAW> matches;
    if (!platform::files::HasWildcard(*pattern)) {
        // Without a wildcard the path is looked up directly and the folder is not listed. A path
        // ending in '/' has no name and matches nothing.
        if (auto data = parts.name.empty() ? std::nullopt : DescribeEntry(path, parts.name)) {
            matches.push_back(*data);
        }
        // Set whether or not there was a match; it matters only when the list stays empty.
        SetLastError(platform::files::Win32ErrorForPath(ENOENT, path));
        return matches;
    }
    auto names = MatchingNames(parts.folder, *pattern);
    if (!names) {
        return std::nullopt;
    }
    for (const std::string& name : *names) {
        // An entry that can no longer be described is left out without ending the search.
        if (auto data = DescribeEntry(parts.folder + name, name)) {
            matches.push_back(*data);
        }
    }
    SetLastError(ERROR_FILE_NOT_FOUND);
    return matches;
}

} // namespace

HANDLE FindFirstFileW(LPCWSTR fileName, LPWIN32_FIND_DATAW findFileData) {
    auto path = platform::files::ToPosixPath(fileName);
    if (!path) {
        return INVALID_HANDLE_VALUE;
    }
    if (findFileData == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    auto matches = FindMatches(*path);
    if (!matches || matches->empty()) {
        return INVALID_HANDLE_VALUE;
    }
    auto search = std::make_shared<FindSearch>(std::move(*matches));
    // The list is not empty, so this succeeds and leaves the cursor on the second match for
    // FindNextFileW.
    search->Next(*findFileData);
    SetLastError(NO_ERROR);
    return platform::kernel::RegisterHandle(std::move(search));
}

BOOL FindNextFileW(HANDLE findFile, LPWIN32_FIND_DATAW findFileData) {
    auto search = platform::kernel::LookUpHandle<FindSearch>(findFile);
    if (!search || findFileData == nullptr) {
        // The handle is judged first, so a bad handle together with a null buffer reports the
        // handle.
        SetLastError(search ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (!search->Next(*findFileData)) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    return TRUE;
}

BOOL FindClose(HANDLE findFile) {
    if (!platform::kernel::LookUpHandle<FindSearch>(findFile)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return CloseHandle(findFile);
}
