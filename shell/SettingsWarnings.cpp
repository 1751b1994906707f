#include "shell/SettingsWarnings.h"

#include "res/resource.h"
#include "resources/ResourceManager.h"
#include "runtime/Exceptions.h"
#include "text/Box.h"

namespace {

String SystemText(DWORD error) {
    SetLastError(error);
    return GetSystemErrorText();
}

String FileName(const std::u16string& path) {
    return path.empty() ? ResourceManager::GetString(IDS_SETTINGS_NO_FILE) : String(path.c_str());
}

} // namespace

CSettingsWarnings::CSettingsWarnings()
    : knownFailures_(platform::registry::CurrentStoreState().failedWrites),
      knownProblems_(knownFailures_) {}

void CSettingsWarnings::ShowNew(HWND owner) {
    // Asked whenever the queue runs dry, 25 times a second while a stopwatch runs: the full
    // state, with its path, is taken only when something new went wrong.
    DWORD problems = platform::registry::CurrentStoreProblems();
    if (problems == knownProblems_) {
        return;
    }
    knownProblems_ = problems;
    platform::registry::StoreState state = platform::registry::CurrentStoreState();
    bool newFailures = state.failedWrites != knownFailures_;
    knownFailures_ = state.failedWrites;
    // The box about the unreadable file says that changes are not kept either.
    if (!toldUnreadable_ && state.readError != ERROR_SUCCESS) {
        toldUnreadable_ = true;
        toldUnsaved_ = true;
        Show(owner, String::Format(ResourceManager::GetString(IDS_SETTINGS_UNREADABLE),
                                   Box(FileName(state.path)), Box(SystemText(state.readError))));
    }
    if (!toldUnsaved_ && newFailures) {
        toldUnsaved_ = true;
        Show(owner,
             String::Format(ResourceManager::GetString(IDS_SETTINGS_NOT_SAVED),
                            Box(FileName(state.path)), Box(SystemText(state.lastWriteError))));
    }
}

void CSettingsWarnings::Show(HWND owner, const String& text) {
    String caption = ResourceManager::GetString(IDS_PRODUCT_NAME);
    MessageBoxW(owner, text.GetBuffer(), caption.GetBuffer(), MB_OK);
}
