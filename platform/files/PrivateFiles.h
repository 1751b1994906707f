// Files that belong to the user alone (a database of recorded sessions): folders made with
// mode 0700, files with 0600, and a damaged file moved aside without ever replacing another.
// Each function returns an errno value, 0 on success.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::files {

// Makes the folder and its missing parents with mode 0700; an existing folder is left as it
// is. ENOTDIR when the path or a parent is something else.
int MakePrivateFolders(const std::string& folder);

// Creates the file empty with mode 0600 when it is missing; an existing regular file is
// narrowed to 0600. EISDIR or EINVAL when the path is a folder or not a regular file.
int MakePrivateFile(const std::string& path);

// Renames from to to, refusing (EEXIST) when to exists. ENOENT when from is missing.
int MoveAside(const std::string& from, const std::string& to);

// Replaces the file's whole content at once: written to a private temporary file beside it,
// then renamed over it, so a reader sees the old content or the new, never a part.
int ReplacePrivateFile(const std::string& path, std::string_view content);

// The whole content of a regular file of at most limit bytes; nothing when it cannot be
// read, is something else or is larger.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit);

// The program's own folder of things it can make again: $XDG_CACHE_HOME/pacelot, else
// ~/.cache/pacelot; nothing when neither names an absolute folder. Not made here.
std::optional<std::string> UserCacheFolder();

// True when the path names anything (a file, a folder, a link).
bool PathExists(const std::string& path);

// The folder part of a path with '/' separators ("." when it has none).
std::string FolderOf(const std::string& path);

// The text of an errno value, in English, for messages that name the cause.
std::string ErrorText(int error);

} // namespace platform::files
