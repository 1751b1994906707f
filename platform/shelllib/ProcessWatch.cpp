/*
 * Joins the end of a started program, reported on one thread, with a window's request to hear of
 * it, made on another. Both sides meet under one lock: whichever of Ended and Watch comes second
 * finds what the first left behind and posts the message, so neither order loses it. The two
 * global functions look up the handle and pass the call on to its object.
 */
#include "platform/shelllib/ProcessWatch.h"

#include "platform/kernel/LastError.h"
#include "platform/shelllib/ShellExecute.h"
#include "platform/window/OtherThreads.h"

namespace platform::shelllib {

namespace {

void PostEnd(HANDLE handle, HWND window, UINT message, DWORD exitCode) {
    window::PostFromOtherThread(window, message, exitCode, reinterpret_cast<LPARAM>(handle));
}

} // namespace

void ProcessWatch::Ended(int exitCode) {
    std::lock_guard guard(lock_);
    exitCode_ = static_cast<DWORD>(exitCode);
    if (watcher_) {
        PostEnd(watcher_->handle, watcher_->window, watcher_->message, *exitCode_);
    }
}

void ProcessWatch::Watch(HANDLE handle, HWND window, UINT message) {
    window::ExpectPostFromOtherThread();
    std::lock_guard guard(lock_);
    if (exitCode_) {
        PostEnd(handle, window, message, *exitCode_);
    } else {
        // Another call before the program ends replaces this watcher, so only the latest window
        // gets the post.
        watcher_ = Watcher{handle, window, message};
    }
}

// Empty until Ended has run; GetExitCodeProcess turns that into STILL_ACTIVE.
std::optional<DWORD> ProcessWatch::ExitCode() {
    std::lock_guard guard(lock_);
    return exitCode_;
}

} // namespace platform::shelllib

BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode) {
    auto watch = platform::kernel::LookUpHandle<platform::shelllib::ProcessWatch>(process);
    if (watch == nullptr || exitCode == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *exitCode = watch->ExitCode().value_or(STILL_ACTIVE);
    return TRUE;
}

BOOL WatchProcessExit(HANDLE process, HWND window, UINT message) {
    auto watch = platform::kernel::LookUpHandle<platform::shelllib::ProcessWatch>(process);
    if (watch == nullptr) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    watch->Watch(process, window, message);
    return TRUE;
}
