/*
 * Holds the running timers in an unsorted list, where window and identifier together name a timer.
 * Set adds or restarts one, NextDue tells when the next comes due, and TakeDue hands out a due
 * one. No clock is read here: the caller passes the time in, and it must be on the same scale in
 * each call.
 */
#include "platform/window/TimerTable.h"

#include <algorithm>

namespace platform::window {

namespace {

// A zero period would make a timer due forever; the platform raises it to the smallest one.
constexpr UINT kMinimumPeriod = 10;

} // namespace

UINT_PTR TimerTable::Set(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure,
                         ULONGLONG now) {
    period = std::max(period, kMinimumPeriod);
    // Only a timer with neither window nor identifier gets a number from the counter; a given
    // identifier is kept, so it can restart a running timer.
    if (window == nullptr && id == 0) {
        id = nextThreadTimerId_++;
    }
    // A window timer's identifier is the caller's; the result only has to be non-zero.
    UINT_PTR result = window == nullptr ? id : std::max<UINT_PTR>(id, 1);
    for (Timer& timer : timers_) {
        if (timer.window == window && timer.id == id) {
            timer.period = period;
            timer.procedure = procedure;
            timer.due = now + period;
            return result;
        }
    }
    timers_.push_back(Timer{window, id, period, procedure, now + period});
    return result;
}

bool TimerTable::Kill(HWND window, UINT_PTR id) {
    return std::erase_if(timers_, [&](const Timer& timer) {
               return timer.window == window && timer.id == id;
           }) > 0;
}

void TimerTable::KillAll(HWND window) {
    std::erase_if(timers_, [&](const Timer& timer) { return timer.window == window; });
}

void TimerTable::Clear() {
    timers_.clear();
}

std::optional<ULONGLONG> TimerTable::NextDue() const {
    // An empty list has no smallest element to dereference below.
    if (timers_.empty()) {
        return std::nullopt;
    }
    return std::min_element(timers_.begin(), timers_.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

std::optional<Timer> TimerTable::TakeDue(ULONGLONG now, HWND filter, bool reschedule) {
    Timer* earliest = nullptr;
    for (Timer& timer : timers_) {
        bool eligible = timer.due <= now && (filter == nullptr || timer.window == filter);
        // The strict comparison keeps the timer that stands first in the list when two are due at
        // the same time.
        if (eligible && (earliest == nullptr || timer.due < earliest->due)) {
            earliest = &timer;
        }
    }
    if (earliest == nullptr) {
        return std::nullopt;
    }
    // Copied before rescheduling, so the caller sees the due time that was met. Without
    // rescheduling the timer stays due, and the next call finds it again.
    Timer taken = *earliest;
    if (reschedule) {
        // Counted from now, so missed periods are dropped: with period 100 and due 1000, taking it
        // at 1350 sets 1450 and gives one tick, not four.
        earliest->due = now + earliest->period;
    }
    return taken;
}

} // namespace platform::window
