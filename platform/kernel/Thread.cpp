/*
 * Identifies the calling thread by its kernel thread id.
 */
#include "platform/kernel/Thread.h"

#include <unistd.h>

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(gettid());
}
