/*
 * Checks the handle table through RegisterHandle, LookUpHandle and CloseHandle, and the thread
 * identifiers. Small KernelObject subclasses stand behind the handles: one counts its Close calls
 * and can be told to fail, the other exists only to be the wrong type. The counter belongs to the
 * test, so it can still be read after the object is gone. Where an error code matters after a
 * refusal, the last error is cleared first, so that a stale value cannot pass the check.
 */
#include "platform/kernel/Kernel.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace {

using platform::kernel::KernelObject;
using platform::kernel::LookUpHandle;
using platform::kernel::RegisterHandle;

class CountingObject : public KernelObject {
public:
    explicit CountingObject(int& closes, BOOL result = TRUE) : closes_(closes), result_(result) {}
    BOOL Close() override {
        ++closes_;
        if (!result_) {
            // Set before returning FALSE, because CloseHandle is expected to hand this very code
            // on to its caller.
            SetLastError(ERROR_WRITE_FAULT);
        }
        return result_;
    }

private:
    // A reference into the test's frame, so the counter must outlive the object.
    int& closes_;
    BOOL result_;
};

class OtherObject : public KernelObject {
public:
    BOOL Close() override { return TRUE; }
};

} // namespace

TEST(HandleTable, ClosesEachHandleOnceAndNeverReusesIt) {
    int closes = 0;
    HANDLE first = RegisterHandle(std::make_shared<CountingObject>(closes));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first, INVALID_HANDLE_VALUE);
    EXPECT_NE(LookUpHandle<CountingObject>(first), nullptr);
    EXPECT_TRUE(CloseHandle(first));
    EXPECT_EQ(closes, 1);

    // The second object is registered after the first handle was closed, which is when a table
    // that recycles its slots would give out the same value again.
    HANDLE second = RegisterHandle(std::make_shared<CountingObject>(closes));
    EXPECT_NE(second, first);
    EXPECT_EQ(LookUpHandle(first), nullptr);
    SetLastError(ERROR_SUCCESS);
    EXPECT_FALSE(CloseHandle(first));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(CloseHandle(second));
}

TEST(HandleTable, LookUpChecksTheKind) {
    int closes = 0;
    HANDLE counting = RegisterHandle(std::make_shared<CountingObject>(closes));
    EXPECT_EQ(LookUpHandle<OtherObject>(counting), nullptr);
    EXPECT_NE(LookUpHandle<CountingObject>(counting), nullptr);
    EXPECT_TRUE(CloseHandle(counting));
}

TEST(HandleTable, BadHandlesAreRefused) {
    for (HANDLE bad :
         {static_cast<HANDLE>(nullptr), INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(0x12345)}) {
        EXPECT_EQ(LookUpHandle(bad), nullptr);
        SetLastError(ERROR_SUCCESS);
        EXPECT_FALSE(CloseHandle(bad));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
}

TEST(HandleTable, AFailedCloseReportsTheObjectsError) {
    int closes = 0;
    HANDLE handle = RegisterHandle(std::make_shared<CountingObject>(closes, FALSE));
    EXPECT_FALSE(CloseHandle(handle));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_WRITE_FAULT));
    EXPECT_EQ(LookUpHandle(handle), nullptr) << "the handle is gone even when closing fails";
}

TEST(HandleTable, AnObjectInUseOutlivesItsHandle) {
    int closes = 0;
    HANDLE handle = RegisterHandle(std::make_shared<CountingObject>(closes));
    std::shared_ptr<CountingObject> inUse = LookUpHandle<CountingObject>(handle);
    EXPECT_TRUE(CloseHandle(handle));
    // A count of one shows that the table gave up its own reference on closing, leaving this
    // pointer as the sole owner.
    EXPECT_EQ(inUse.use_count(), 1);
}

TEST(Thread, IdentifiersDifferBetweenThreads) {
    const DWORD mine = GetCurrentThreadId();
    DWORD other = 0;
    // The join comes before the comparison, so the write to the captured variable is finished when
    // it is read.
    std::thread([&] { other = GetCurrentThreadId(); }).join();
    EXPECT_NE(mine, 0u);
    EXPECT_NE(other, 0u);
    EXPECT_NE(mine, other);
    EXPECT_EQ(GetCurrentThreadId(), mine);
}
