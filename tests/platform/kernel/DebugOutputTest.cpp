/*
 * Checks that OutputDebugStringW passes lines to the installed sink as UTF-8, or to standard error
 * without one. Each test puts the previous sink back, since the first one's lambda refers to a
 * local vector.
 */
#include "platform/kernel/DebugOutput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DebugOutput, SinkReadsEachLineAsUtf8) {
    std::vector<std::string> lines;
    platform::kernel::DebugSink previous =
        platform::kernel::InstallDebugSink([&](const std::string& line) { lines.push_back(line); });
    OutputDebugStringW(u"dropped Exception in CSample::OnPaint: Caf\u00E9 closed.");
    // A null string must add no line: the expected list holds one entry.
    OutputDebugStringW(nullptr);
    platform::kernel::InstallDebugSink(previous);
    EXPECT_EQ(lines, std::vector<std::string>{
                         "dropped Exception in CSample::OnPaint: Caf\xC3\xA9 closed."});
}

TEST(DebugOutput, WithoutSinkLinesGoToStandardError) {
    // An empty sink selects standard error, where each string gets a line end.
    platform::kernel::DebugSink previous = platform::kernel::InstallDebugSink({});
    testing::internal::CaptureStderr();
    OutputDebugStringW(u"first");
    OutputDebugStringW(u"second");
    std::string written = testing::internal::GetCapturedStderr();
    platform::kernel::InstallDebugSink(previous);
    EXPECT_EQ(written, "first\nsecond\n");
}

} // namespace
