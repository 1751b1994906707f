// Window timers in the clock's time (GetTickCount64). A timer that comes due produces one
// WM_TIMER at a time and is rescheduled a period after it was produced.
#pragma once

#include "platform/window/Messages.h"

#include <optional>
#include <vector>

namespace platform::window {

struct Timer {
    HWND window;
    UINT_PTR id;
    UINT period;
    TIMERPROC procedure;
    ULONGLONG due;
};

class TimerTable {
public:
    // Starts the timer, or restarts it with the new period when it already runs.
    UINT_PTR Set(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure, ULONGLONG now);
    bool Kill(HWND window, UINT_PTR id);
    void KillAll(HWND window);
    void Clear();
    std::size_t Count() const { return timers_.size(); }
    // The earliest due time, if any timer runs.
    std::optional<ULONGLONG> NextDue() const;
    // The due timer that is earliest (first set among equals), optionally rescheduled.
    std::optional<Timer> TakeDue(ULONGLONG now, HWND filter, bool reschedule);

private:
    std::vector<Timer> timers_;
    UINT_PTR nextThreadTimerId_ = 1;
};

} // namespace platform::window
