// Which clock a Timer reads.
#pragma once

#include "platform/WinTypes.h"

enum class TimerMode : LONG {
    LocalClock = 1,  // time of day from the local wall clock
    TickCounter = 2, // the system tick counter
    Combined = 3,    // the tick counter, pulled forward when the wall clock runs ahead
    Undefined = 4,   // accepted at construction; every reading fails
};
