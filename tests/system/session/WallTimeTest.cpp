// Wall-clock instants come from the platform clock, so the virtual clock drives them.
#include "platform/clock/Clock.h"
#include "system/session/SessionRecords.h"

#include <gtest/gtest.h>

namespace {

TEST(WallTime, IsTheUniversalTimeWithTheLocalOffset) {
    platform::clock::ScopedVirtualClock scope;
    // 2026-01-05 08:00 local at UTC+01:00 is 07:00 UTC.
    scope.Clock().SetUtcOffset(60);
    EXPECT_EQ(WallTime::Now(), (WallTime{1767596400000LL, 60}));
    scope.Clock().Advance(1234);
    scope.Clock().SetUtcOffset(-330);
    EXPECT_EQ(WallTime::Now(), (WallTime{1767596400000LL + 3600000 + 330 * 60000 + 1234, -330}));
}

} // namespace
