// The run state of a timer, and its kind numbers.
#pragma once

#include "platform/WinTypes.h"

enum class ChronoState : LONG {
    Cleared = 0, // never started, or reset: the time reads zero
    Stopped = 1, // the time is frozen at the stop value
    Running = 2,
    Paused = 3, // the time is frozen at the pause moment and resumes from there
};

// What GetKind answers; ChronoEngine::CreateTimer takes the number itself.
enum class TimerKind : LONG {
    Chronometer = 1,
    CountDown = 2,
    CountDownEditing = 3, // a count-down whose duration is being keyed in
    Clock = 4,            // a SimpleWatch: the time of day
};
