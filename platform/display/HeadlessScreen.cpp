/*
 * Stands in for a display by queueing input events and collecting presented regions. NextInput
 * takes events in the order they were pushed, and Present adds to a union that TakePresented hands
 * over and clears. Wait looks at the queue, the idle hook and the wake-up flag, in that order.
 */
#include "platform/display/HeadlessScreen.h"

#include "platform/clock/Clock.h"

#include <chrono>

namespace platform::display {

void HeadlessScreen::Present(const gdi::Region& changed) {
    presented_.Union(changed);
}

std::optional<InputEvent> HeadlessScreen::NextInput() {
    if (input_.empty()) {
        return std::nullopt;
    }
    InputEvent event = input_.front();
    input_.pop_front();
    return event;
}

WaitResult HeadlessScreen::Wait(std::optional<ULONGLONG> deadline) {
    // The hook runs before the lock is taken, so it may call Wake without a deadlock.
    if (!input_.empty() || (idleHook_ && idleHook_(deadline))) {
        return WaitResult::Woken;
    }
    std::unique_lock lock(waking_);
    // Uses up a wake-up that came before this wait, which would otherwise be lost.
    if (std::exchange(wakePending_, false)) {
        return WaitResult::Woken;
    }
    if (!deadline || clock::IsVirtual()) {
        return WaitResult::Stuck;
    }
    ULONGLONG now = GetTickCount64();
    if (*deadline > now) {
        woken_.wait_for(lock, std::chrono::milliseconds(*deadline - now),
                        [this] { return wakePending_; });
        wakePending_ = false;
    }
    return WaitResult::Woken;
}

void HeadlessScreen::Wake() {
    {
        std::lock_guard lock(waking_);
        wakePending_ = true;
    }
    woken_.notify_all();
}

gdi::Region HeadlessScreen::TakePresented() {
    gdi::Region taken = std::move(presented_);
    presented_ = gdi::Region();
    return taken;
}

} // namespace platform::display
