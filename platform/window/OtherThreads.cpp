#include "platform/window/OtherThreads.h"

#include "platform/display/Screen.h"
#include "platform/window/Dispatch.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform::window {

namespace {

struct Inbox {
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<MSG> posts;
    int expected = 0;
    std::atomic<bool> pending{false}; // read without the lock on every look at the queue
};

Inbox& TheInbox() {
    static Inbox inbox;
    return inbox;
}

} // namespace

void ExpectPostFromOtherThread() {
    std::lock_guard guard(TheInbox().lock);
    ++TheInbox().expected;
}

void PostFromOtherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Inbox& inbox = TheInbox();
    {
        std::lock_guard guard(inbox.lock);
        inbox.posts.push_back(MSG{window, message, wParam, lParam, 0, {}});
        inbox.pending = true;
    }
    inbox.arrived.notify_all();
    display::Current().Wake();
}

bool TakeOtherThreadsPosts() {
    Inbox& inbox = TheInbox();
    if (!inbox.pending) {
        return false;
    }
    std::vector<MSG> posts;
    {
        std::lock_guard guard(inbox.lock);
        posts.swap(inbox.posts);
        inbox.expected = std::max(0, inbox.expected - static_cast<int>(posts.size()));
        inbox.pending = false;
    }
    for (const MSG& msg : posts) {
        Post(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    }
    return !posts.empty();
}

bool AwaitsOtherThreads() {
    std::lock_guard guard(TheInbox().lock);
    return TheInbox().expected > 0;
}

void WaitForOtherThreads() {
    Inbox& inbox = TheInbox();
    std::unique_lock guard(inbox.lock);
    inbox.arrived.wait(guard, [&] { return !inbox.posts.empty(); });
}

} // namespace platform::window
