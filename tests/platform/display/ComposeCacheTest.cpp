// The compose table's cache folder: named only while the input method opens, private, and
// never in place of the user's own.
#include "platform/display/ComposeCache.h"

#include "tests/platform/files/TempFolder.h"
#include "tests/platform/kernel/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using platform::display::ComposeCacheScope;
namespace fs = std::filesystem;

const char* Named() {
    return std::getenv("XCOMPOSECACHE");
}

struct FolderCase {
    const char* name;
    bool xdgCache;        // XDG_CACHE_HOME names a folder under the test's
    bool home;            // HOME names the test's folder
    const char* expected; // under the test's folder; null: none is named
};

class ComposeCacheFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(ComposeCacheFolder, IsMadePrivateAndNamedOnlyWhileTheScopeLasts) {
    platform::testing::TempFolder root;
    const std::string xdg = (root / "cache").string();
    ScopedEnvironment environment({{"XCOMPOSECACHE", nullptr},
                                   {"XDG_CACHE_HOME", GetParam().xdgCache ? xdg.c_str() : "rel"},
                                   {"HOME", GetParam().home ? root.Path().c_str() : nullptr}});
    {
        ComposeCacheScope scope;
        if (GetParam().expected == nullptr) {
            EXPECT_FALSE(scope.Folder());
            EXPECT_EQ(Named(), nullptr);
            return;
        }
        const std::string expected = (root / GetParam().expected).string();
        ASSERT_TRUE(scope.Folder());
        EXPECT_EQ(*scope.Folder(), expected);
        ASSERT_NE(Named(), nullptr);
        EXPECT_EQ(std::string(Named()), expected);
        struct stat info {};
        ASSERT_EQ(::stat(expected.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // libX11 trusts a cache folder only when no one else may write to it.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
    EXPECT_EQ(Named(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ComposeCacheFolder,
    testing::Values(FolderCase{"XdgCacheHome", true, true, "cache/pacelot/compose"},
                    FolderCase{"HomeWhenTheXdgFolderIsRelative", false, true,
                               ".cache/pacelot/compose"},
                    FolderCase{"NoneWithoutEither", false, false, nullptr}),
    [](const testing::TestParamInfo<FolderCase>& info) { return info.param.name; });

TEST(ComposeCache, TheUsersOwnFolderIsKept) {
    platform::testing::TempFolder root;
    ScopedEnvironment environment(
        {{"XCOMPOSECACHE", "/somewhere/of/theirs"}, {"HOME", root.Path().c_str()}});
    {
        ComposeCacheScope scope;
        EXPECT_FALSE(scope.Folder());
        EXPECT_STREQ(Named(), "/somewhere/of/theirs");
    }
    EXPECT_STREQ(Named(), "/somewhere/of/theirs");
    EXPECT_FALSE(fs::exists(root / ".cache"));
}

// A file where the folder would go: the table is parsed as before, nothing is named.
TEST(ComposeCache, AFolderThatCannotBeMadeNamesNothing) {
    platform::testing::TempFolder root;
    platform::testing::WriteText(root / ".cache", "a file");
    ScopedEnvironment environment(
        {{"XCOMPOSECACHE", nullptr}, {"XDG_CACHE_HOME", nullptr}, {"HOME", root.Path().c_str()}});
    ComposeCacheScope scope;
    EXPECT_FALSE(scope.Folder());
    EXPECT_EQ(Named(), nullptr);
}

} // namespace
