// Test programs that link testsupport_platform check after every test, once its fixture (and
// with it the harness and every window) is gone, that the platform holds no more GDI
// objects, device contexts, windows or timers than before the test: whatever a control or
// a dialog made must go with its window.
#include "platform/harness/LiveResources.h"

#include <gtest/gtest.h>

namespace {

using platform::harness::CountLiveResources;
using platform::harness::LiveResources;

class LiveResourceListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override { before_ = CountLiveResources(); }

    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(CountLiveResources(), before_)
            << "platform resources before and after the test differ";
    }

private:
    LiveResources before_;
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new LiveResourceListener);
    return true;
}();

} // namespace
