// The calling thread's identifier, as the message pump registry keys its pumps.
#pragma once

#include "platform/WinTypes.h"

// Unique among the threads alive in the system (the kernel's thread id), never 0.
DWORD GetCurrentThreadId();
