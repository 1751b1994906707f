/*
 * Finds the next message for the GUI thread and waits when there is none. GetMessageW and
 * PeekMessageW both go through NextMessage, which asks one source after another; each source
 * applies the same Filter and either fills in msg or passes. GetMessageW repeats this between
 * waits, while PeekMessageW asks once. The queue, quit flag, timers and painted region are shared
 * through Manager(), and a search that finds nothing also presents what was painted.
 */
#include "platform/window/MessageQueue.h"

#include "platform/clock/Clock.h"
#include "platform/display/Screen.h"
#include "platform/window/Input.h"
#include "platform/window/Invalidation.h"
#include "platform/window/OtherThreads.h"
#include "platform/window/WindowManager.h"

#include <algorithm>

namespace platform::window {

namespace {

struct Filter {
    HWND window;
    UINT min;
    UINT max;

    bool Accepts(const MSG& msg) const {
        // Bounds of 0 and 0 mean no limit. A range of 0x0100 to 0x0102 lets key messages through
        // but holds back WM_QUIT (0x0012), which then stays pending.
        bool inRange = (min == 0 && max == 0) || (msg.message >= min && msg.message <= max);
        return inRange && AcceptsWindow(msg.hwnd);
    }
    bool AcceptsWindow(HWND hwnd) const {
        if (window == nullptr || hwnd == window) {
            return true;
        }
        Window* target = Manager().Find(hwnd);
        Window* ancestor = Manager().Find(window);
        return target != nullptr && ancestor != nullptr && target->IsDescendantOf(ancestor);
    }
};

// For messages made up on demand: their time is the moment of retrieval, while posted ones keep
// the time they already carry.
MSG Stamp(MSG msg) {
    msg.time = GetTickCount();
    return msg;
}

// Input is pulled one event at a time, and only while nothing queued matches. Each pull can change
// the queue, so the search starts afresh from the front; messages that do not match keep their
// place.
bool TakePosted(MSG& msg, const Filter& filter, Removal removal) {
    auto& posted = Manager().posted;
    TakeOtherThreadsPosts();
    do {
        auto found = std::find_if(posted.begin(), posted.end(),
                                  [&](const MSG& queued) { return filter.Accepts(queued); });
        if (found != posted.end()) {
            msg = *found;
            if (removal == Removal::Remove) {
                posted.erase(found);
            }
            return true;
        }
    } while (PullInput());
    return false;
}

// Quitting is a flag, not a queue entry, so a peek that keeps it will find it again.
bool TakeQuit(MSG& msg, const Filter& filter, Removal removal) {
    WindowManager& manager = Manager();
    MSG quit{nullptr, WM_QUIT, static_cast<WPARAM>(manager.quitCode), 0, 0, {}};
    if (!manager.quitPosted || !filter.Accepts(quit)) {
        return false;
    }
    msg = Stamp(quit);
    if (removal == Removal::Remove) {
        manager.quitPosted = false;
    }
    return true;
}

bool TakeTimer(MSG& msg, const Filter& filter, Removal removal) {
    WindowManager& manager = Manager();
    // The probe carries the filter's own window, so only the message range is tested here; TakeDue
    // gets the window to choose by.
    MSG probe{filter.window, WM_TIMER, 0, 0, 0, {}};
    if (!filter.Accepts(probe)) {
        return false;
    }
    auto timer =
        manager.timers.TakeDue(GetTickCount64(), filter.window, removal == Removal::Remove);
    if (!timer) {
        return false;
    }
    msg = Stamp(
        MSG{timer->window, WM_TIMER, timer->id, reinterpret_cast<LPARAM>(timer->procedure), 0, {}});
    // Only removed timers count as turns; repeated peeks at one timer would otherwise make a paint
    // look overdue.
    if (removal == Removal::Remove) {
        ++manager.timersSincePaint;
    }
    return true;
}

// Takes no Removal because nothing is dequeued: the message follows from the window's dirty state
// and comes back until that is cleared.
bool TakePaint(MSG& msg, const Filter& filter) {
    MSG probe{filter.window, WM_PAINT, 0, 0, 0, {}};
    if (!filter.Accepts(probe)) {
        return false;
    }
    Window* window = NextToPaint(filter.window);
    if (window == nullptr) {
        return false;
    }
    msg = Stamp(MSG{window->handle, WM_PAINT, 0, 0, 0, {}});
    Manager().timersSincePaint = 0;
    return true;
}

// Timers whose handlers take longer than their periods must not starve painting: once
// every timer had a turn since the last paint, a pending paint goes first.
bool PaintIsOverdue() {
    // With three timers, the third one taken since the last paint makes it overdue. Without the
    // first test, zero timers would always count as overdue (0 >= 0).
    return Manager().timersSincePaint > 0 && Manager().timersSincePaint >= Manager().timers.Count();
}

} // namespace

bool NextMessage(MSG& msg, HWND filterWindow, UINT filterMin, UINT filterMax, Removal removal) {
    Filter filter{filterWindow, filterMin, filterMax};
    bool found = TakePosted(msg, filter, removal) || TakeQuit(msg, filter, removal) ||
                 (PaintIsOverdue() && TakePaint(msg, filter)) || TakeTimer(msg, filter, removal) ||
                 TakePaint(msg, filter);
    if (found) {
        if (removal == Removal::Remove) {
            Manager().lastMessage = msg;
        }
        return true;
    }
    PresentPainted();
    return false;
}

void PresentPainted() {
    WindowManager& manager = Manager();
    if (!manager.painted.IsEmpty()) {
        // The region is moved out and replaced by an empty one before presenting, so the same area
        // is not presented twice.
        gdi::Region painted = std::move(manager.painted);
        manager.painted = gdi::Region();
        display::Current().Present(painted);
    }
}

} // namespace platform::window

using platform::window::Manager;
using platform::window::NextMessage;
using platform::window::Removal;

BOOL GetMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax) {
    // A filter window that is gone would leave nothing to wait for.
    if (msg == nullptr || (window != nullptr && platform::window::Lookup(window) == nullptr)) {
        // -1 is nonzero, so a loop that only tests for nonzero would carry on with a msg that was
        // not filled in.
        return -1;
    }
    while (!NextMessage(*msg, window, filterMin, filterMax, Removal::Remove)) {
        // Worked out again on every round, since the timers may have changed; after a wait the
        // whole search runs again, as what arrived may not pass the filter.
        auto deadline = Manager().timers.NextDue();
        if (platform::display::Current().Wait(deadline) != platform::display::WaitResult::Stuck) {
            continue;
        }
        if (platform::window::AwaitsOtherThreads()) {
            platform::window::WaitForOtherThreads();
            continue;
        }
        // Nothing can ever arrive (a headless screen without a script): end the loop rather
        // than hang.
        *msg = MSG{nullptr, WM_QUIT, 0, 0, GetTickCount(), {}};
        return FALSE;
    }
    return msg->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessageW(LPMSG msg, HWND window, UINT filterMin, UINT filterMax, UINT remove) {
    if (msg == nullptr) {
        return FALSE;
    }
    // Only the PM_REMOVE bit matters. WM_QUIT gives TRUE here like any other message, so the
    // caller has to check for it.
    Removal removal = (remove & PM_REMOVE) != 0 ? Removal::Remove : Removal::Keep;
    return NextMessage(*msg, window, filterMin, filterMax, removal) ? TRUE : FALSE;
}

UINT_PTR SetTimer(HWND window, UINT_PTR id, UINT elapse, TIMERPROC procedure) {
    if (window != nullptr && platform::window::Lookup(window) == nullptr) {
        return 0;
    }
    return Manager().timers.Set(window, id, elapse, procedure, GetTickCount64());
}

BOOL KillTimer(HWND window, UINT_PTR id) {
    return Manager().timers.Kill(window, id) ? TRUE : FALSE;
}
