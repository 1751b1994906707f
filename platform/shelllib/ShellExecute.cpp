// ShellExecuteExW: the "open" verb hands the file to xdg-open.
#include "platform/shelllib/ShellExecute.h"

#include "platform/display/Screen.h"
#include "platform/files/PosixPath.h"
#include "platform/kernel/Handle.h"
#include "platform/kernel/Kernel.h"
#include "platform/kernel/LastError.h"
#include "platform/shelllib/ProcessLauncher.h"
#include "platform/shelllib/ProcessWatch.h"
#include "platform/shelllib/ShellState.h"

namespace {

// The size the handheld's callers give.
constexpr DWORD kHandheldInfoSize = 60;
// hInstApp above 32 says the request went out.
constexpr ULONG_PTR kStarted = 33;

// A null or empty verb counts as "open", and case is ignored, so "OPEN" passes too.
bool IsOpenVerb(LPCWSTR verb) {
    return verb == nullptr || verb[0] == 0 || _wcsicmp(verb, u"open") == 0;
}

// A file name that starts with '-' would read as an option.
std::string AsArgument(std::string path) {
    // "-a.txt" becomes "./-a.txt", the same file seen from the folder the program runs in.
    return path.starts_with('-') ? "./" + path : path;
}

BOOL Fail(SHELLEXECUTEINFOW& info, DWORD error, ULONG_PTR instApp) {
    info.hInstApp = reinterpret_cast<HINSTANCE>(instApp);
    SetLastError(error);
    return FALSE;
}

bool Start(SHELLEXECUTEINFOW& info, const std::string& argument,
           const std::optional<std::string>& directory) {
    platform::shelllib::Program opener{
        {"xdg-open", argument}, directory, platform::shelllib::OpenerLogPath(), nullptr};
    std::shared_ptr<platform::shelllib::ProcessWatch> watch;
    if ((info.fMask & SEE_MASK_NOCLOSEPROCESS) != 0) {
        // The callback shares ownership of the watch, so Ended still has a live object when the
        // caller closes the handle first. It is set before the start because the program may end
        // before StartProgram returns.
        watch = std::make_shared<platform::shelllib::ProcessWatch>();
        opener.ended = [watch](int exitCode) { watch->Ended(exitCode); };
    }
    if (platform::shelllib::StartProgram(opener) != 0) {
        return false;
    }
    if (watch) {
        // Registered only after a successful start, so a failure leaves the caller no handle to
        // close.
        info.hProcess = platform::kernel::RegisterHandle(watch);
    }
    return true;
}

} // namespace

BOOL ShellExecuteExW(LPSHELLEXECUTEINFOW info) {
    // Fifteen fields of four bytes make the handheld's 60; with wider pointers sizeof is larger,
    // so either size is accepted. On a mismatch the structure is left unwritten, hInstApp
    // included.
    if (info == nullptr ||
        (info->cbSize != kHandheldInfoSize && info->cbSize != sizeof(SHELLEXECUTEINFOW))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!IsOpenVerb(info->lpVerb)) {
        return Fail(*info, ERROR_NO_ASSOCIATION, SE_ERR_NOASSOC);
    }
    auto file = platform::files::ToPosixPath(info->lpFile);
    if (!file) {
        return Fail(*info, GetLastError(), ERROR_FILE_NOT_FOUND);
    }
    std::optional<std::string> directory;
    if (info->lpDirectory != nullptr && info->lpDirectory[0] != 0) {
        directory = platform::files::ToPosixPath(info->lpDirectory);
        if (!directory) {
            return Fail(*info, GetLastError(), ERROR_PATH_NOT_FOUND);
        }
    }
    std::string argument = AsArgument(*file);
    // Cleared before either branch, so a recorded request, a failed start or a call without the
    // mask shows null and not what the caller left there.
    info->hProcess = nullptr;
    if (!platform::display::Current().RunsPrograms()) {
        platform::shelllib::RecordOpenRequest({argument, directory.value_or(""), info->nShow});
    } else if (!Start(*info, argument, directory)) {
        // Whatever errno value StartProgram gave, the caller sees "file not found".
        return Fail(*info, ERROR_FILE_NOT_FOUND, ERROR_FILE_NOT_FOUND);
    }
    info->hInstApp = reinterpret_cast<HINSTANCE>(kStarted);
    return TRUE;
}
