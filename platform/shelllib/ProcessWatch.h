// A program started by ShellExecuteExW with SEE_MASK_NOCLOSEPROCESS, as a kernel handle:
// its exit code once it has ended, and a watch that posts a message when it ends.
#pragma once

#include "platform/kernel/Handle.h"

#include <mutex>
#include <optional>

namespace platform::shelllib {

class ProcessWatch : public kernel::KernelObject {
public:
    // From the reaping thread.
    void Ended(int exitCode);
    // From the queue's thread: one post of `message` to `window` once the program has
    // ended (at once if it already has), wParam the exit code, lParam `handle`.
    void Watch(HANDLE handle, HWND window, UINT message);
    std::optional<DWORD> ExitCode();
    BOOL Close() override { return TRUE; }

private:
    struct Watcher {
        HANDLE handle;
        HWND window;
        UINT message;
    };

    std::mutex lock_;
    std::optional<DWORD> exitCode_;
    std::optional<Watcher> watcher_;
};

} // namespace platform::shelllib
