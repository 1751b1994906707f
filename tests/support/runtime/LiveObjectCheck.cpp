/*
 * Registers a GoogleTest listener during static initialization that compares the live-object count
 * at the start and end of each test, unless the running test has set the shared flag.
 */
#include "tests/support/runtime/LiveObjectCheck.h"

#include "runtime/Object.h"

#include <gtest/gtest.h>

namespace testsupport {

namespace {

bool allowChange = false;

class LiveObjectListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        // Cleared for each test, so permission given by one test does not carry over to the next.
        allowChange = false;
        countAtStart_ = Object::GetLiveCount();
    }

    void OnTestEnd(const testing::TestInfo&) override {
        if (allowChange) {
            return;
        }
        EXPECT_EQ(Object::GetLiveCount(), countAtStart_)
            << "live objects of the class library before and after the test differ";
    }

private:
    LONG countAtStart_ = 0;
};

const bool installed = [] {
    // GoogleTest owns an appended listener and runs end events in reverse order, so a failure is
    // recorded before the default printer reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(new LiveObjectListener);
    return true;
}();

} // namespace

void AllowLiveObjectChangeInThisTest() {
    allowChange = true;
}

} // namespace testsupport
