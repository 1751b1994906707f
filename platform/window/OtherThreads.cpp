/*
 * Carries messages and calls from other threads to the thread that owns the window manager,
 * through one inbox guarded by a mutex. Producers fill it and wake the display;
 * TakeOtherThreadsPosts empties it on the queue's thread. The expected counter rises with each
 * announced post and falls as posts are taken, which tells a loop whether waiting is worthwhile.
 */
#include "platform/window/OtherThreads.h"

#include "platform/display/Screen.h"
#include "platform/window/Dispatch.h"
#include "platform/window/WindowManager.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::window {

namespace {

struct Inbox {
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<MSG> posts;
    std::vector<std::function<void()>> calls;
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
    display::WakeCurrent();
}

void CallFromOtherThread(std::function<void()> call) {
    Inbox& inbox = TheInbox();
    {
        std::lock_guard guard(inbox.lock);
        inbox.calls.push_back(std::move(call));
        inbox.pending = true;
    }
    display::WakeCurrent();
}

bool TakeOtherThreadsPosts() {
    Inbox& inbox = TheInbox();
    // Cheap exit without the lock; producers set the flag after adding their entry, under the lock
    // that also guards clearing it.
    if (!inbox.pending) {
        return false;
    }
    std::vector<MSG> posts;
    std::vector<std::function<void()>> calls;
    {
        // Swapping out keeps the lock short: a call run below may itself hand over work, which
        // would deadlock on this non-recursive mutex if it were still held.
        std::lock_guard guard(inbox.lock);
        posts.swap(inbox.posts);
        calls.swap(inbox.calls);
        // Unannounced posts must not push the count below zero: 1 expected and 3 taken leaves 0.
        inbox.expected = std::max(0, inbox.expected - static_cast<int>(posts.size()));
        inbox.pending = false;
    }
    for (const MSG& msg : posts) {
        Post(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    }
    for (const auto& call : calls) {
        call();
    }
    return !posts.empty();
}

bool IsGuiThread() {
    return std::this_thread::get_id() == Manager().thread;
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
