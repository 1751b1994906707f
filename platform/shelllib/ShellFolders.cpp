/*
 * Finds the documents folder through a chain of fallbacks: what the desktop names, then Documents
 * under home, then home itself. Home must exist before anything else is tried, and a candidate
 * counts only when it is an existing folder. The path stays in UTF-8 until the end, where it is
 * widened and measured against the caller's buffer.
 */
#include "platform/shelllib/ShellFolders.h"

#include "platform/files/FindFile.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/LastError.h"
#include "platform/shelllib/ProcessLauncher.h"

#include <cstdlib>
#include <sys/stat.h>

namespace {

// Only absolute paths count, since a relative one would depend on the current folder. stat follows
// links, so a link to a folder passes.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return !path.empty() && path.front() == '/' && stat(path.c_str(), &status) == 0 &&
           S_ISDIR(status.st_mode);
}

std::string WithoutTrailingNewlines(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    return text;
}

// What the desktop names as the documents folder; empty when it names none.
std::string DesktopDocuments() {
    if (std::optional<std::string> output =
            platform::shelllib::ReadProgramOutput({"xdg-user-dir", "DOCUMENTS"})) {
        return WithoutTrailingNewlines(*output);
    }
    // Reached only when the program could not start or failed; a successful run that printed
    // nothing gives an empty name without asking the variable.
    const char* named = std::getenv("XDG_DOCUMENTS_DIR");
    return named != nullptr ? named : "";
}

std::optional<std::string> DocumentsFolder() {
    const char* homeVariable = std::getenv("HOME");
    std::string home = homeVariable != nullptr ? homeVariable : "";
    // "/home/user//" becomes "/home/user", while a lone "/" stays.
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    if (!IsFolder(home)) {
        return std::nullopt;
    }
    std::string desktop = DesktopDocuments();
    // Home has lost its trailing slashes by now, so it is compared both bare and with one slash.
    if (IsFolder(desktop) && desktop != home && desktop != home + "/") {
        return desktop;
    }
    if (IsFolder(home + "/Documents")) {
        return home + "/Documents";
    }
    return home;
}

} // namespace

BOOL SHGetSpecialFolderPathW(HWND, LPWSTR path, int folder, BOOL) {
    if (path == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::optional<std::string> found;
    if (folder == CSIDL_PERSONAL) {
        found = DocumentsFolder();
    }
    std::u16string wide = found ? platform::kernel::FromUtf8(*found) : std::u16string();
    // The null needs a place too: MAX_PATH - 1 UTF-16 units fit, MAX_PATH do not.
    if (wide.empty() || wide.size() >= MAX_PATH) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    std::copy(wide.begin(), wide.end(), path);
    path[wide.size()] = 0;
    return TRUE;
}
