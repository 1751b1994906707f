// A virtual X display and a private folder (settings, runtime folder, screenshots) for each
// test; the test is skipped, with the reason, on a machine without the X tools.
#pragma once

#include "tests/desktop/ProgramWindow.h"
#include "tests/desktop/VirtualDisplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace desktoptest {

class DesktopFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program of the build (or another one, e.g. an installed launcher) on the display.
    Launch ProgramLaunch(const std::string& program = PACELOT_PROGRAM);
    std::unique_ptr<ProgramWindow> Start(const Launch& launch);
    std::unique_ptr<ProgramWindow> Start() { return Start(ProgramLaunch()); }

    std::unique_ptr<VirtualDisplay> display;
    std::string folder;
};

// Whether two screens are the same, with where they differ when not.
::testing::AssertionResult SameScreen(const Picture& seen, const Picture& expected);

} // namespace desktoptest
