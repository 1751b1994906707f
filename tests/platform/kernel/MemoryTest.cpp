/*
 * Checks the LocalAlloc family: clearing, alignment, growing, shrinking, and the refusal of
 * pointers that do not start a block. Failures are seen in two ways: the allocating calls return
 * null, while LocalFree returns the pointer it could not free and null on success.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(LocalMemory, ZeroInitAllocatesClearedMemory) {
    auto* bytes = static_cast<unsigned char*>(LocalAlloc(LPTR, 64));
    ASSERT_NE(bytes, nullptr);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(bytes[i], 0);
    }
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % 16, 0u);
    EXPECT_EQ(LocalFree(bytes), nullptr);
}

TEST(LocalMemory, GrowingMovesOnlyWhenAllowedAndClearsTheNewPart) {
    auto* block = static_cast<char*>(LocalAlloc(LMEM_FIXED, 8));
    ASSERT_NE(block, nullptr);
    // Seven letters and the terminator fill the 8 bytes exactly.
    std::memcpy(block, "pacelot", 8);

    SetLastError(ERROR_SUCCESS);
    // Without LMEM_MOVEABLE the block may only grow where it lies, so growing from 8 bytes to a
    // megabyte fails. The old block stays valid and is used again below.
    EXPECT_EQ(LocalReAlloc(block, 1 << 20, LMEM_ZEROINIT), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_STREQ(block, "pacelot") << "a failed growth keeps the block";

    auto* grown = static_cast<char*>(LocalReAlloc(block, 1 << 20, LMEM_MOVEABLE | LMEM_ZEROINIT));
    ASSERT_NE(grown, nullptr);
    EXPECT_STREQ(grown, "pacelot");
    // The last byte lies far beyond the original 8, so it shows that the added part was cleared.
    EXPECT_EQ(grown[(1 << 20) - 1], 0);
    EXPECT_EQ(LocalReAlloc(grown, 4, LMEM_FIXED), grown) << "shrinking stays in place";
    EXPECT_EQ(LocalFree(grown), nullptr);
}

TEST(LocalMemory, RefusesBadBlocks) {
    EXPECT_EQ(LocalFree(nullptr), nullptr);
    auto* block = static_cast<char*>(LocalAlloc(LPTR, 64));
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LocalFree(block + 32), block + 32);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(LocalReAlloc(block + 32, 8, LMEM_MOVEABLE), nullptr);
    EXPECT_EQ(LocalReAlloc(nullptr, 8, LMEM_MOVEABLE), nullptr);
    // The largest SIZE_T value, where adding any bookkeeping size would wrap round to a small
    // number.
    EXPECT_EQ(LocalAlloc(LMEM_FIXED, static_cast<SIZE_T>(-1)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_ENOUGH_MEMORY));
    EXPECT_EQ(LocalFree(block), nullptr);
}
