// The run state of a timer, and its kind numbers.
#pragma once

#include "platform/WinTypes.h"

enum class ChronoState : LONG {
    Cleared = 0, // never started, or reset: the time reads zero
    Stopped = 1, // the time is frozen at the stop value
    Running = 2,
    Paused = 3, // the time is frozen at the pause moment and resumes from there
};

namespace TimerKind {

inline constexpr LONG Chronometer = 1;
inline constexpr LONG CountDown = 2;
inline constexpr LONG CountDownEditing = 3;
inline constexpr LONG Clock = 4;

} // namespace TimerKind
