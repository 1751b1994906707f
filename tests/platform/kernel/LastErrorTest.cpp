/*
 * Checks that each thread has its own last error, which starts as ERROR_SUCCESS, and that the
 * interlocked calls return the count after the change.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <thread>

TEST(LastError, IsKeptPerThread) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    // Starts at a value other than ERROR_SUCCESS, so the check passes only if the thread really
    // wrote its result.
    DWORD seenByOtherThread = 1234;
    std::thread([&] { seenByOtherThread = GetLastError(); }).join();
    EXPECT_EQ(seenByOtherThread, static_cast<DWORD>(ERROR_SUCCESS));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
}

TEST(Interlocked, IncrementAndDecrementReturnTheNewCount) {
    LONG volatile count = 0;
    EXPECT_EQ(InterlockedIncrement(&count), 1);
    EXPECT_EQ(InterlockedIncrement(&count), 2);
    EXPECT_EQ(InterlockedDecrement(&count), 1);
}
