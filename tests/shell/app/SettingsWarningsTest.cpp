// What the user is told when the settings file cannot be read or a setting cannot be saved:
// one box each in a run, over the frame, and the program goes on.
#include "ProgramFixture.h"

#include "platform/kernel/Conversion.h"
#include "platform/shelllib/ShellState.h"
#include "system/ApplicationSettings.h"
#include "tests/platform/kernel/ScopedEnvironment.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::shelllib::ShownMessageBox;
using platform::shelllib::TakeShownMessageBoxes;
using Boxes = std::vector<ShownMessageBox>;

std::u16string Utf16(const std::string& text) {
    return platform::kernel::FromUtf8(text);
}

class SettingsWarningsTest : public ProgramFixture {
protected:
    std::string SettingsFile() const { return runtime.Path() + "/registry.reg"; }

    // Records the frame's window, the owner every box must have.
    platform::harness::Script& NoteFrame() {
        // Queued first in each test. The window is gone once Run() returns, so the handle is noted
        // during the run and afterwards serves just for comparison with a box's owner.
        return script.Call([this] { frame_ = Frame().Window(); });
    }

    HWND frame_ = nullptr;
};

// Two links that lead to each other: opening the file fails, as it would for a file of
// another user's.
TEST_F(SettingsWarningsTest, AnUnreadableFileIsToldOnceAtStartAndLeftAsItIs) {
    // Link targets are relative, so registry.reg and loop.reg lead to each other within the
    // runtime folder. The loop makes opening fail for root as well, where removed file permissions
    // would not.
    fs::create_symlink("loop.reg", SettingsFile());
    fs::create_symlink("registry.reg", runtime.Path() + "/loop.reg");
    Boxes atStart, afterChange;
    NoteFrame()
        .Call([&] { atStart = TakeShownMessageBoxes(); })
        .Press(VK_RETURN)
        .Press(VK_F8)
        .Call([&] {
            // VK_RETURN has closed the start's box and VK_F8 has changed the unit. The change
            // cannot be stored, yet no second box may follow.
            afterChange = TakeShownMessageBoxes();
            EXPECT_EQ(CounterText(0), u"0 kCal") << "the change shows all the same";
        })
        .Press(VK_F8);
    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(atStart, (Boxes{{frame_, u"Pacelot",
                               u"The settings file " + Utf16(SettingsFile()) +
                                   u" cannot be read:\nThe filename, directory name, or volume "
                                   u"label syntax is incorrect.\nPacelot runs on its default "
                                   u"settings and leaves the file as it is."}}));
    EXPECT_EQ(afterChange, Boxes{});
    EXPECT_EQ(TakeShownMessageBoxes(), Boxes{});
    // Both links must still point at each other: saving the settings must not have put a real file
    // in place of one.
    EXPECT_EQ(fs::read_symlink(SettingsFile()), "loop.reg");
    EXPECT_EQ(fs::read_symlink(runtime.Path() + "/loop.reg"), "registry.reg");
    std::vector<std::string> lines = harness.TakeDebugLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) {
                                return line.find("settings file " + SettingsFile() +
                                                 " cannot be read") != std::string::npos;
                            }),
              1);
    // Nothing else may be traced: each line is about the file that cannot be read or about the
    // exception dropped when VK_F8 changes the unit.
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.find("cannot be read") != std::string::npos ||
                    line.find("Exception in CCounterDisplay::NextShowMode: ") != std::string::npos)
            << line;
    }
}

struct UnsavedCase {
    // Printed for a failing case and used as the test's name suffix, so it must be unique and made
    // of letters and digits.
    const char* label;
    // Makes changes fail; the function it returns mends the cause.
    std::function<std::function<void()>(const std::string& folder)> break_;
    const char16_t* reason;
};

void PrintTo(const UnsavedCase& c, std::ostream* out) {
    *out << c.label;
}

class UnsavedSettingTest : public SettingsWarningsTest,
                           public testing::WithParamInterface<UnsavedCase> {};

TEST_P(UnsavedSettingTest, IsToldOnceAndEveryLaterChangeIsTriedAgain) {
    // Takes the values of HOME and XDG_CONFIG_HOME before break_ runs, because the NoHome case
    // removes both from the process.
    ScopedEnvironment kept{{"HOME", std::getenv("HOME")},
                           {"XDG_CONFIG_HOME", std::getenv("XDG_CONFIG_HOME")}};
    // The cause is in place before the program starts; mend is called from a script step, between
    // the second change and the third.
    std::function<void()> mend = GetParam().break_(runtime.Path());
    // Read after break_, which may have pointed PACELOT_REGISTRY elsewhere or unset it. When it is
    // unset, the box carries a sentence in place of the path.
    const char* path = std::getenv("PACELOT_REGISTRY");
    std::u16string shownFile =
        path != nullptr ? Utf16(path) : u"There is no settings file: HOME is not set.";
    Boxes atStart, afterFirst, afterSecond, afterMend;
    LONG stored = -1;
    ExpectDroppedException("Exception in CCounterDisplay::NextShowMode: ");
    // Traces go out a few a second: this test's come in a second of their own.
    NoteFrame()
        .Call([&] { atStart = TakeShownMessageBoxes(); })
        .Advance(1000)
        .Press(VK_F8)
        .Call([&] { afterFirst = TakeShownMessageBoxes(); })
        .Press(VK_RETURN)
        .Press(VK_F8)
        .Call([&] {
            // The second change fails too but brings no new box. Two presses of VK_F8 have taken
            // the unit to kCal and on to J, so the display follows the changes although neither
            // was saved.
            afterSecond = TakeShownMessageBoxes();
            EXPECT_EQ(CounterText(0), u"0 J");
            mend();
        })
        .Press(VK_F8)
        .Call([&] {
            afterMend = TakeShownMessageBoxes();
            // The third press comes after the mend and leaves ShowMode at 3. The fallback of -1
            // would mean that no value was found.
            stored = ApplicationSettings::ReadLong(u"ShowMode", -1);
        });
    EXPECT_EQ(Run(), 0);

    EXPECT_EQ(atStart, Boxes{});
    ASSERT_EQ(afterFirst.size(), 1u);
    EXPECT_EQ(afterFirst[0].owner, frame_);
    EXPECT_EQ(afterFirst[0].caption, u"Pacelot");
    EXPECT_EQ(afterFirst[0].text, u"Settings cannot be saved:\n" + shownFile + u"\n" +
                                      GetParam().reason +
                                      u"\nChanges hold until Pacelot ends; each later change "
                                      u"is tried again.");
    EXPECT_EQ(afterSecond, Boxes{});
    EXPECT_EQ(afterMend, Boxes{});
    EXPECT_EQ(stored, 3) << "the change after the mend is stored";
}

INSTANTIATE_TEST_SUITE_P(
    Causes, UnsavedSettingTest,
    testing::Values(UnsavedCase{"AFileWhereTheFolderGoes",
                                [](const std::string& folder) -> std::function<void()> {
                                    // A plain file stands where the registry path needs a folder,
                                    // so the path cannot be followed. The mend removes the file
                                    // but makes no folder in its place.
                                    std::ofstream(folder + "/plain") << "not a folder\n";
                                    setenv("PACELOT_REGISTRY",
                                           (folder + "/plain/registry.reg").c_str(), 1);
                                    return [folder] { fs::remove(folder + "/plain"); };
                                },
                                u"The system cannot find the path specified."},
                    UnsavedCase{"AnotherHolderOfTheLock",
                                [](const std::string& folder) -> std::function<void()> {
                                    // A flock belongs to the open file description, not to the
                                    // process, so this descriptor shuts out the program although
                                    // both run in one process. Closing it releases the lock, so it
                                    // must stay open until the mend.
                                    int holder =
                                        open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                                    flock(holder, LOCK_EX);
                                    return [holder] { close(holder); };
                                },
                                u"The configuration registry key could not be written."},
                    UnsavedCase{"NoHome",
                                [](const std::string& folder) -> std::function<void()> {
                                    unsetenv("PACELOT_REGISTRY");
                                    unsetenv("XDG_CONFIG_HOME");
                                    unsetenv("HOME");
                                    // Setting PACELOT_REGISTRY alone is enough to give the
                                    // settings a file again; HOME and XDG_CONFIG_HOME stay unset
                                    // for the rest of the run.
                                    return [folder] {
                                        setenv("PACELOT_REGISTRY",
                                               (folder + "/registry.reg").c_str(), 1);
                                    };
                                },
                                u"The system cannot find the path specified."}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
