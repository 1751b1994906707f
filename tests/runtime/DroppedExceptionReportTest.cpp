/*
 * Checks what is reported when RunDroppingExceptions swallows an exception: one debug line naming
 * the type, the place and the message, with a limit on how many lines a second may bring. The
 * fixture diverts the debug output into a vector and drives a virtual clock, so the limit can be
 * reached and passed without waiting. The later tests take the parts alone: DropReportLimit with
 * explicit times, and DroppedExceptionLine for the wording. Times must move forward from test to
 * test in the fixture, because the reporting limit outlives a single test.
 */
#include "platform/clock/Clock.h"
#include "platform/kernel/DebugOutput.h"
#include "runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads the debug lines written during a test, on a virtual clock a second past any limit
// an earlier test left behind.
class DroppedExceptionReport : public testing::Test {
protected:
    // The sink captures `this`, so it may stay installed only as long as the fixture lives.
    // `ticks_` is static: the first test starts at 10000, the second at 20000, and so on.
    DroppedExceptionReport() {
        previous_ = platform::kernel::InstallDebugSink(
            [this](const std::string& line) { lines.push_back(line); });
        clock_.Clock().SetTicks(ticks_ += 10000);
    }
    // Runs before `lines` is destroyed, so no debug line can reach a vector that is gone.
    ~DroppedExceptionReport() override { platform::kernel::InstallDebugSink(previous_); }

    static void DropNotSupported() {
        RunDroppingExceptions("CSample::OnMessage", [] { ThrowNotSupportedException(); });
    }

    std::vector<std::string> lines;
    platform::clock::ScopedVirtualClock clock_;

private:
    static inline ULONGLONG ticks_ = 0;
    platform::kernel::DebugSink previous_;
};

TEST_F(DroppedExceptionReport, DroppedExceptionLeavesOneLineWithTypePlaceAndMessage) {
    // False means that the block threw and the exception was dropped; a block that completes gives
    // true.
    EXPECT_FALSE(RunDroppingExceptions("CSample::OnCommand", [] {
        ThrowArgumentOutOfRangeException(u"String::IndexOf", u"start");
    }));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "dropped ArgumentOutOfRangeException in CSample::OnCommand: Argument start "
                        "out of range in String::IndexOf.");
}

TEST_F(DroppedExceptionReport, CompletedBlockLeavesNoLine) {
    EXPECT_TRUE(RunDroppingExceptions("CSample::OnMessage", [] {}));
    EXPECT_TRUE(lines.empty());
}

TEST_F(DroppedExceptionReport, FloodIsHeldBackAndCountedInTheNextSecond) {
    // The virtual clock stands still during the loop, so these drops fall into one second and the
    // last two are over the limit.
    for (unsigned i = 0; i < DropReportLimit::kLinesPerSecond + 2; ++i) {
        DropNotSupported();
    }
    EXPECT_EQ(lines.size(), DropReportLimit::kLinesPerSecond);
    clock_.Clock().Advance(1000);
    DropNotSupported();
    ASSERT_EQ(lines.size(), DropReportLimit::kLinesPerSecond + 1);
    EXPECT_TRUE(lines.back().ends_with(" (2 held back before it)")) << lines.back();
}

TEST(DropReportLimit, AdmitsAFewLinesEachSecond) {
    struct Step {
        ULONGLONG now;
        bool admitted;
        unsigned heldBack; // what TakeHeldBack gives after an admitted line
    };
    // The second opened at 5000 admits five lines, up to 5999, and refuses two. At 6000 a new one
    // starts and reports those 2; at 6001 the count is back to 0, so held-back lines are not
    // reported twice.
    const Step steps[] = {
        {5000, true, 0}, {5000, true, 0},  {5200, true, 0},  {5400, true, 0},
        {5999, true, 0}, {5999, false, 0}, {5999, false, 0}, {6000, true, 2},
        {6001, true, 0}, {100, true, 0}, // a clock set back starts a new second
    };
    DropReportLimit limit;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.now);
        // Stops at the first mismatch, since each step builds on the state the earlier ones left
        // in `limit`.
        ASSERT_EQ(limit.Admit(step.now), step.admitted);
        if (step.admitted) {
            EXPECT_EQ(limit.TakeHeldBack(), step.heldBack);
        }
    }
}

TEST(DroppedExceptionLine, IsOneLine) {
    // A "\r\n" pair turns into one space, not two, and so does a lone "\n".
    InterfacePtr<IException> exception = MakeObject<Exception>(u"Cannot open :\r\nNo file.\nNone.");
    EXPECT_EQ(DroppedExceptionLine(exception, "CSample::OnPaint", 0),
              String(u"dropped Exception in CSample::OnPaint: Cannot open : No file. None."));
}

// A count of 0 leaves the suffix off entirely.
TEST(DroppedExceptionLine, SaysHowManyLinesWereHeldBack) {
    InterfacePtr<IException> exception = MakeObject<Exception>(u"Caf\u00E9 closed.");
    EXPECT_EQ(DroppedExceptionLine(exception, "CSample::OnPaint", 0),
              String(u"dropped Exception in CSample::OnPaint: Caf\u00E9 closed."));
    EXPECT_EQ(DroppedExceptionLine(exception, "CSample::OnPaint", 7),
              String(u"dropped Exception in CSample::OnPaint: Caf\u00E9 closed. (7 held back "
                     u"before it)"));
}

} // namespace
