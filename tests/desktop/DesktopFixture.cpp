/*
 * Prepares and clears away what a desktop test runs in, and starts the program in two steps.
 * ProgramLaunch fills in the environment and log file from the display and folder, and a test may
 * change the result before Start runs it. Both therefore need a SetUp that got to its end.
 */
#include "tests/desktop/DesktopFixture.h"

#include <cstdlib>
#include <filesystem>

namespace desktoptest {

void DesktopFixture::SetUp() {
    if (std::string missing = VirtualDisplay::MissingTools(); !missing.empty()) {
        // The skip returns from SetUp at once, leaving folder and display empty. TearDown still
        // runs and has to cope with that.
        GTEST_SKIP() << "the desktop tests need " << missing
                     << " (scripts/install-deps.sh installs them)";
    }
    // The folder is the program's runtime folder too, so it is private (mkdtemp: 0700).
    std::string pattern = (std::filesystem::temp_directory_path() / "pacelot-desktop-XXXXXX");
    // mkdtemp writes the name it made over the X's in pattern, so folder is set only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern;
    display = std::make_unique<VirtualDisplay>();
}

void DesktopFixture::TearDown() {
    display.reset();
    // Empty when SetUp stopped before it made a folder.
    if (!folder.empty()) {
        std::filesystem::remove_all(folder);
    }
}

Launch DesktopFixture::ProgramLaunch(const std::string& program) {
    Launch launch({program});
    launch.environment = ProgramEnvironment(*display, folder);
    launch.outputFile = folder + "/program.log";
    return launch;
}

std::unique_ptr<ProgramWindow> DesktopFixture::Start(const Launch& launch) {
    return std::make_unique<ProgramWindow>(*display, launch);
}

::testing::AssertionResult SameScreen(const Picture& seen, const Picture& expected) {
    if (seen == expected) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the window does not show the simulator's screen: "
                                         << DescribeDifference(seen, expected);
}

} // namespace desktoptest
