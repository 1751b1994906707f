// Atomic increment and decrement of a 32-bit count, as the reference counts use them.
#pragma once

#include "platform/WinTypes.h"

LONG InterlockedIncrement(LONG volatile* addend);
LONG InterlockedDecrement(LONG volatile* addend);
