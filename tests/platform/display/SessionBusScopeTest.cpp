// The session bus address named while SDL starts: only where libdbus could do nothing but try
// to autolaunch a bus and no dbus-launch can run, never in place of the user's, and gone after.
#include "platform/display/SessionBusScope.h"

#include "tests/platform/files/TempFolder.h"
#include "tests/platform/kernel/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using platform::display::DbusLaunchInstalled;
using platform::display::SessionBusScope;
namespace fs = std::filesystem;

const char* Address() {
    return std::getenv("DBUS_SESSION_BUS_ADDRESS");
}

enum class Launcher { None, Executable, NotExecutable, Folder };

struct BusCase {
    const char* name;
    const char* address; // DBUS_SESSION_BUS_ADDRESS before; null: unset
    bool runtimeBus;     // something at $XDG_RUNTIME_DIR/bus
    Launcher launcher;   // what is called dbus-launch in the second folder of PATH
    bool named;          // whether the scope names the runtime folder's bus
};

// A PATH of two folders, an empty one and one holding what the case puts there.
std::string SearchPath(const platform::testing::TempFolder& root, Launcher launcher) {
    fs::create_directory(root / "empty");
    fs::create_directory(root / "bin");
    const fs::path program = root / "bin" / "dbus-launch";
    if (launcher == Launcher::Executable || launcher == Launcher::NotExecutable) {
        platform::testing::WriteText(program, "#!/bin/sh\nexit 1\n");
        fs::permissions(program, launcher == Launcher::Executable
                                     ? fs::perms::owner_all
                                     : fs::perms::owner_read | fs::perms::owner_write);
    } else if (launcher == Launcher::Folder) {
        fs::create_directory(program);
    }
    return (root / "empty").string() + ":" + (root / "bin").string();
}

class SessionBus : public testing::TestWithParam<BusCase> {};

TEST_P(SessionBus, IsNamedOnlyWhereAutolaunchingCanOnlyFail) {
    if (GetParam().named && DbusLaunchInstalled(nullptr)) {
        GTEST_SKIP() << "dbus-launch is installed in a system folder here";
    }
    platform::testing::TempFolder root;
    const std::string path = SearchPath(root, GetParam().launcher);
    fs::create_directory(root / "runtime");
    if (GetParam().runtimeBus) {
        platform::testing::WriteText(root / "runtime" / "bus", "");
    }
    const std::string runtime = (root / "runtime").string();
    ScopedEnvironment environment({{"DBUS_SESSION_BUS_ADDRESS", GetParam().address},
                                   {"XDG_RUNTIME_DIR", runtime.c_str()},
                                   {"PATH", path.c_str()}});
    const std::string before = GetParam().address != nullptr ? GetParam().address : "";
    {
        SessionBusScope scope;
        EXPECT_EQ(scope.Named(), GetParam().named);
        ASSERT_EQ(Address() != nullptr, GetParam().named || GetParam().address != nullptr);
        EXPECT_EQ(std::string(Address() != nullptr ? Address() : ""),
                  GetParam().named ? "unix:runtime=yes" : before);
    }
    EXPECT_EQ(std::string(Address() != nullptr ? Address() : ""), before);
    EXPECT_EQ(Address() != nullptr, GetParam().address != nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SessionBus,
    testing::Values(
        BusCase{"NoBusAndNoLauncher", nullptr, false, Launcher::None, true},
        BusCase{"AnEmptyAddressIsTheUsers", "", false, Launcher::None, false},
        BusCase{"ALauncherThatCannotRunIsNone", nullptr, false, Launcher::NotExecutable, true},
        BusCase{"AFolderIsNoLauncher", nullptr, false, Launcher::Folder, true},
        BusCase{"TheUsersAddressIsKept", "unix:path=/theirs", false, Launcher::None, false},
        BusCase{"ARuntimeBusIsLeftToLibdbus", nullptr, true, Launcher::None, false},
        BusCase{"AnInstalledLauncherMayFindTheDisplaysBus", nullptr, false, Launcher::Executable,
                false}),
    [](const testing::TestParamInfo<BusCase>& info) { return info.param.name; });

// An empty entry of the search path is the current folder, as for execvp.
TEST(SessionBus, AnEmptySearchPathEntryIsTheCurrentFolder) {
    platform::testing::TempFolder root;
    const fs::path program = root / "dbus-launch";
    platform::testing::WriteText(program, "#!/bin/sh\nexit 1\n");
    fs::permissions(program, fs::perms::owner_all);
    const fs::path previous = fs::current_path();
    fs::current_path(root.Path());
    const bool found = DbusLaunchInstalled("/nonexistent:");
    fs::current_path(previous);
    EXPECT_TRUE(found);
}

} // namespace
