/*
 * Exports one session's CSV text to a new file. The text is fetched before any file is created, so
 * a failed export leaves nothing on disk. Names are then tried in turn until one can be created,
 * and the outcome travels back in the result, not as an exception.
 */
#include "shell/ResultsFile.h"

#include "system/session/SessionStore.h"
#include "text/Box.h"

namespace {

// Far more than a coach exports in one minute; past it something else is wrong.
constexpr int kMaxNameTries = 1000;

// Zero padding keeps names sorting by time: 5 March 2024, 09:07 gives "pacelot-2024-03-05-0907".
String BaseName(const String& folder) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return folder + u"/" +
           String::Format(u"pacelot-{0:D4}-{1:D2}-{2:D2}-", Box(static_cast<LONG>(now.wYear)),
                          Box(static_cast<LONG>(now.wMonth)), Box(static_cast<LONG>(now.wDay))) +
           String::Format(u"{0:D2}{1:D2}", Box(static_cast<LONG>(now.wHour)),
                          Box(static_cast<LONG>(now.wMinute)));
}

// A short write counts as failure, and so does a failed flush.
bool WriteWhole(HANDLE file, const std::string& bytes) {
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file);
}

} // namespace

ResultsFile WriteResultsFile(SessionStore& store, LONGLONG sessionId) {
    WCHAR folder[MAX_PATH] = {};
    if (!SHGetSpecialFolderPathW(nullptr, folder, CSIDL_PERSONAL, FALSE)) {
        return {};
    }
    std::optional<std::string> csv = store.ExportCsv(sessionId);
    if (!csv) {
        return {false, String(folder)};
    }
    String base = BaseName(String(folder));
    for (int attempt = 1; attempt <= kMaxNameTries; ++attempt) {
        String path =
            base + (attempt > 1 ? String::Format(u"-{0:G}", Box(attempt)) : String()) + u".csv";
        // CREATE_NEW fails on a file that is there, however it came there meanwhile.
        HANDLE file = CreateFileW(path.GetBuffer(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            // Only a taken name is worth another try; other errors end the search.
            if (GetLastError() == ERROR_FILE_EXISTS) {
                continue;
            }
            break;
        }
        bool whole = WriteWhole(file, *csv);
        // Opened without sharing, the file must be closed before DeleteFileW can remove it.
        CloseHandle(file);
        if (!whole) {
            DeleteFileW(path.GetBuffer());
            break;
        }
        return {true, path};
    }
    return {false, String(folder)};
}
