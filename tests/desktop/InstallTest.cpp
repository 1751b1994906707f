// `cmake --install` lays out the application folder, the launcher on PATH, the desktop
// entry and the icon; the installed program, started by its launcher, finds its language
// modules beside itself.

#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/PngFile.h"
#include "tests/desktop/Simulator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

constexpr Milliseconds kInstallLimit{120000};

class InstallTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        prefix = fs::path(folder) / "prefix";
        Finished installed = RunToEnd(
            Launch({PACELOT_CMAKE, "--install", PACELOT_BUILD_DIR, "--prefix", prefix.string()}),
            kInstallLimit);
        ASSERT_EQ(installed.exitCode, 0) << installed.output;
    }

    fs::path prefix;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(InstallTest, LaysOutTheApplicationFolderTheLauncherTheEntryAndTheIcon) {
    const fs::path appDir = prefix / "lib/pacelot";
    EXPECT_TRUE(fs::is_symlink(prefix / "bin/pacelot"));
    EXPECT_EQ(fs::canonical(prefix / "bin/pacelot"), fs::canonical(appDir / "pacelot"));
    EXPECT_NE(fs::status(appDir / "pacelot").permissions() & fs::perms::owner_exec,
              fs::perms::none);

    // Every language module and help page of the build's application folder, unchanged.
    int modules = 0;
    int pages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(PACELOT_BUILD_APP_DIR)) {
        std::string name = entry.path().filename().string();
        bool module = name.starts_with("Pacelot_") && name.ends_with(".dll");
        bool page = name.starts_with("help_") && name.ends_with(".htm");
        if (module || page) {
            SCOPED_TRACE(name);
            modules += module ? 1 : 0;
            pages += page ? 1 : 0;
            ASSERT_TRUE(fs::exists(appDir / name));
            EXPECT_EQ(ReadFile(appDir / name), ReadFile(entry.path()));
        }
    }
    EXPECT_GT(modules, 0);
    EXPECT_GT(pages, 0);

    const std::string entry = ReadFile(prefix / "share/applications/pacelot.desktop");
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Pacelot\n",
                             "\nExec=pacelot\n", "\nIcon=pacelot\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << "no line " << line;
    }
    const Picture icon = ReadPng((prefix / "share/icons/hicolor/48x48/apps/pacelot.png").string());
    EXPECT_EQ(icon.Width(), 48);
    EXPECT_EQ(icon.Height(), 48);
}

TEST_F(InstallTest, TheLauncherOnPathStartsTheProgramInTheDevicesLanguage) {
    const std::vector<Picture> english = SimulatorScreens(folder, {"shot english.png"});
    const std::vector<Picture> german =
        SimulatorScreens(folder, {"shot german.png"}, {"--lang", "0407"});
    ASSERT_NE(english.at(0), german.at(0)) << "the German screen must differ to tell";

    Launch launch = ProgramLaunch("pacelot");
    launch.environment["PATH"] = (prefix / "bin").string() + ":" + std::getenv("PATH");
    launch.environment["LANG"] = "de_DE.UTF-8";
    auto program = Start(launch);
    Seen seen =
        program->WaitForScreen([&](const Picture& screen) { return screen == german.at(0); });
    EXPECT_TRUE(SameScreen(seen.screen, german.at(0)))
        << "the installed program did not find its German module";
}

} // namespace
} // namespace desktoptest
