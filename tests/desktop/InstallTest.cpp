// `cmake --install` lays out the application folder, the launcher on PATH, the desktop
// entry and the icon in every size; the installed program, started by its launcher, finds
// its language modules beside itself; the `uninstall` target takes it all away again.

#include "tests/desktop/DesktopFixture.h"
#include "tests/desktop/PngFile.h"
#include "tests/desktop/Simulator.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace desktoptest {
namespace {

namespace fs = std::filesystem;

// Two minutes, shared by installing, uninstalling and checking the desktop entry.
constexpr Milliseconds kInstallLimit{120000};

// Read as bytes, so modules can be compared exactly. A missing file reads as empty, which makes
// the searches in it fail.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// What the build folder says about its last installation; an installation of the user's
// own is put back after the test.
const fs::path kRecords[] = {fs::path(PACELOT_BUILD_DIR) / "install_manifest.txt",
                             fs::path(PACELOT_BUILD_DIR) / "install_folders.txt"};

// Every path under the folder, with a link's target: the tree as a person would compare it.
std::set<std::string> Tree(const fs::path& root) {
    std::set<std::string> paths;
    // The iterator below would throw for a missing folder; here that counts as an empty tree.
    if (!fs::exists(root)) {
        return paths;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        // Relative to root, so that trees can be compared by layout. File contents play no part in
        // it.
        std::string path = fs::relative(entry.path(), root).string();
        paths.insert(entry.is_symlink() ? path + " -> " + fs::read_symlink(entry.path()).string()
                                        : path);
    }
    return paths;
}

// Installs the build into a new prefix inside the test's own folder before each test, so every
// test body starts from a finished installation.
class InstallTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        // A skip or failed ASSERT in the base class returns only from its own SetUp. Going on
        // would install without a folder, into a relative path named prefix.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // Has to come before Install, which writes a new manifest. A record that does not exist
        // gets no entry in saved_.
        for (const fs::path& record : kRecords) {
            if (fs::exists(record)) {
                saved_[record] = ReadFile(record);
            }
        }
        prefix = fs::path(folder) / "prefix";
        Install();
    }
    void TearDown() override {
        for (const fs::path& record : kRecords) {
            fs::remove(record);
        }
        for (const auto& [record, text] : saved_) {
            std::ofstream(record, std::ios::binary) << text;
        }
        DesktopFixture::TearDown();
    }

    // Called by SetUp, and again by a test that installs into a prefix already in use. When it
    // fails within SetUp, the test body does not run.
    void Install() {
        Finished installed = RunToEnd(
            Launch({PACELOT_CMAKE, "--install", PACELOT_BUILD_DIR, "--prefix", prefix.string()}),
            kInstallLimit);
        ASSERT_EQ(installed.exitCode, 0) << installed.output;
    }
    // No prefix is passed: the target belongs to the build folder and takes away what was last
    // installed from there.
    void Uninstall() {
        Finished removed =
            RunToEnd(Launch({PACELOT_CMAKE, "--build", PACELOT_BUILD_DIR, "--target", "uninstall"}),
                     kInstallLimit);
        ASSERT_EQ(removed.exitCode, 0) << removed.output;
    }

    fs::path prefix;

private:
    std::map<fs::path, std::string> saved_;
};

TEST_F(InstallTest, LaysOutTheApplicationFolderTheLauncherTheEntryAndTheIcon) {
    const fs::path appDir = prefix / "lib/pacelot";
    EXPECT_TRUE(fs::is_symlink(prefix / "bin/pacelot"));
    // Both sides are resolved to real paths, so it does not matter whether the link's target is
    // relative or absolute.
    EXPECT_EQ(fs::canonical(prefix / "bin/pacelot"), fs::canonical(appDir / "pacelot"));
    EXPECT_NE(fs::status(appDir / "pacelot").permissions() & fs::perms::owner_exec,
              fs::perms::none);

    // Every language module and help page of the build's application folder, unchanged.
    int modules = 0;
    int pages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(PACELOT_BUILD_APP_DIR)) {
        std::string name = entry.path().filename().string();
        // The names alone decide what is compared; other files in the build's folder are passed
        // over.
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
    // Without these two checks a build folder with no modules or pages would pass, as the loop
    // would have compared nothing.
    EXPECT_GT(modules, 0);
    EXPECT_GT(pages, 0);

    const std::string entry = ReadFile(prefix / "share/applications/pacelot.desktop");
    // The newlines on both sides make each a whole line, so "TryExec=pacelot" or "Exec=pacelot
    // --x" does not count as the Exec line. The group header has none in front because it may open
    // the file.
    for (const char* line : {"[Desktop Entry]\n", "\nType=Application\n", "\nName=Pacelot\n",
                             "\nExec=pacelot\n", "\nIcon=pacelot\n"}) {
        EXPECT_NE(entry.find(line), std::string::npos) << "no line " << line;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        std::string side = std::to_string(size);
        // The picture's real size must agree with the folder it lies in: the one in 48x48/apps has
        // to be 48 pixels each way.
        const Picture icon = ReadPng(
            (prefix / ("share/icons/hicolor/" + side + "x" + side + "/apps/pacelot.png")).string());
        EXPECT_EQ(icon.Width(), size);
        EXPECT_EQ(icon.Height(), size);
    }

    const std::string manifest = ReadFile(kRecords[0]);
    // The newline ends the path, so a longer name that begins with bin/pacelot is not taken for
    // the launcher.
    EXPECT_NE(manifest.find((prefix / "bin/pacelot").string() + "\n"), std::string::npos)
        << "the launcher is not in the manifest:\n"
        << manifest;

    ASSERT_FALSE(FindOnPath("desktop-file-validate").empty())
        << "scripts/install-deps.sh installs desktop-file-validate (desktop-file-utils)";
    Finished validated = RunToEnd(
        Launch({"desktop-file-validate", (prefix / "share/applications/pacelot.desktop").string()}),
        kInstallLimit);
    EXPECT_EQ(validated.exitCode, 0);
    // The tool can print warnings and still end with 0, so the exit code alone is not enough.
    EXPECT_EQ(validated.output, "") << "desktop-file-validate has something to say";
}

// Uninstalling removes every file and link, and the folders the installation made; what
// was there before, even an empty folder, stays.
TEST_F(InstallTest, UninstallingLeavesThePrefixAsItWas) {
    Uninstall();
    EXPECT_FALSE(fs::exists(prefix)) << "a prefix the installation made is removed with it";

    // The second round starts from a prefix already in use, with another program's entry and two
    // empty folders that the installation also puts files into.
    fs::create_directories(prefix / "share/applications");
    std::ofstream(prefix / "share/applications/other.desktop") << "[Desktop Entry]\n";
    fs::create_directories(prefix / "share/icons/hicolor/48x48/apps");
    fs::create_directories(prefix / "bin");
    const std::set<std::string> before = Tree(prefix);
    Install();
    // Shows that the installation did change the tree; otherwise the comparison at the end would
    // prove nothing.
    ASSERT_NE(Tree(prefix), before);
    // A file the installation did not make, inside the folder it did make. It has to survive, and
    // so lib and lib/pacelot must stay with it.
    std::ofstream(prefix / "lib/pacelot/notes.txt") << "the user's own file\n";
    Uninstall();
    std::set<std::string> expected = before;
    expected.insert({"lib", "lib/pacelot", "lib/pacelot/notes.txt"});
    EXPECT_EQ(Tree(prefix), expected);
    EXPECT_FALSE(fs::exists(kRecords[0])) << "the manifest outlives the uninstallation";
}

TEST_F(InstallTest, TheLauncherOnPathStartsTheProgramInTheDevicesLanguage) {
    const std::vector<Picture> english = SimulatorScreens(folder, {"shot english.png"});
    const std::vector<Picture> german =
        SimulatorScreens(folder, {"shot german.png"}, {"--lang", "0407"});
    // If both were alike, a program that fell back to English would pass as well.
    ASSERT_NE(english.at(0), german.at(0)) << "the German screen must differ to tell";

    Launch launch = ProgramLaunch("pacelot");
    // The launch names the program without a folder, so PATH decides. The prefix comes first,
    // ahead of any pacelot installed elsewhere on the machine.
    launch.environment["PATH"] = (prefix / "bin").string() + ":" + std::getenv("PATH");
    // The program takes its language from here, while the simulator was given 0407 for the same
    // German screen.
    launch.environment["LANG"] = "de_DE.UTF-8";
    auto program = Start(launch);
    Seen seen =
        program->WaitForScreen([&](const Picture& screen) { return screen == german.at(0); });
    EXPECT_TRUE(SameScreen(seen.screen, german.at(0)))
        << "the installed program did not find its German module";
}

} // namespace
} // namespace desktoptest
