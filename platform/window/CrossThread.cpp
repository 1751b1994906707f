/*
 * Keeps a mutex-guarded list of functions that other threads append to and the GUI thread empties.
 */
#include "platform/window/CrossThread.h"

#include "platform/display/Screen.h"
#include "platform/window/WindowManager.h"

#include <mutex>
#include <thread>
#include <vector>

namespace platform::window {

namespace {

struct Inbox {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};

Inbox& TheInbox() {
    static Inbox inbox;
    return inbox;
}

} // namespace

void CallOnGuiThread(std::function<void()> call) {
    Inbox& inbox = TheInbox();
    {
        std::lock_guard lock(inbox.mutex);
        inbox.calls.push_back(std::move(call));
    }
    // Waking comes after the push, so the woken thread finds the call.
    display::WakeCurrent();
}

void RunCallsFromOtherThreads() {
    Inbox& inbox = TheInbox();
    std::vector<std::function<void()>> calls;
    {
        std::lock_guard lock(inbox.mutex);
        calls.swap(inbox.calls);
    }
    // The lock is already released here, so a call may use CallOnGuiThread itself without
    // deadlocking.
    for (const auto& call : calls) {
        call();
    }
}

bool IsGuiThread() {
    return std::this_thread::get_id() == Manager().thread;
}

} // namespace platform::window
