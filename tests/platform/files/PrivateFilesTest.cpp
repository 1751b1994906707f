// Private folders and files, and moving a damaged file aside without replacing another.
#include "platform/files/PrivateFiles.h"
#include "tests/platform/files/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

using platform::testing::ReadText;
using platform::testing::TempFolder;
using platform::testing::WriteText;
namespace fs = std::filesystem;
namespace files = platform::files;

namespace {

// The link itself is looked at rather than its target, and the mask leaves only the nine read,
// write and execute bits, so set-user-ID and sticky bits never upset a comparison.
fs::perms Mode(const fs::path& path) {
    return fs::symlink_status(path).permissions() & fs::perms::all;
}

// Mode 0600.
constexpr fs::perms OwnerReadWrite = fs::perms::owner_read | fs::perms::owner_write;

TEST(PrivateFiles, MakesMissingFoldersForTheOwnerAlone) {
    TempFolder folder;
    fs::path deep = folder / "a" / "b";
    EXPECT_EQ(files::MakePrivateFolders(deep.string()), 0);
    EXPECT_EQ(Mode(folder / "a"), fs::perms::owner_all);
    EXPECT_EQ(Mode(deep), fs::perms::owner_all);
    EXPECT_EQ(files::MakePrivateFolders(deep.string()), 0) << "an existing folder is fine";
    WriteText(folder / "plain", "");
    // "plain" is a regular file in the middle of the path, so no folder can be made below it, and
    // the errno value itself comes back as the result.
    EXPECT_EQ(files::MakePrivateFolders((folder / "plain" / "c").string()), ENOTDIR);
}

TEST(PrivateFiles, MakesTheFileOrNarrowsItButFollowsNoLink) {
    TempFolder folder;
    fs::path file = folder / "sessions.db";
    EXPECT_EQ(files::MakePrivateFile(file.string()), 0);
    EXPECT_EQ(Mode(file), OwnerReadWrite);
    WriteText(file, "kept");
    // Opening the mode up to 0777 first gives the next call something to narrow. The text written
    // before it shows that an existing file is not emptied on the way.
    fs::permissions(file, fs::perms::all);
    EXPECT_EQ(files::MakePrivateFile(file.string()), 0);
    EXPECT_EQ(Mode(file), OwnerReadWrite);
    EXPECT_EQ(ReadText(file), "kept");
    // A file the user made read-only stays so.
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(files::MakePrivateFile(file.string()), 0);
    EXPECT_EQ(Mode(file), fs::perms::owner_read);

    fs::create_symlink(file, folder / "link.db");
    // The link's target is a good file of the same owner, so the link alone is the reason for the
    // refusal.
    EXPECT_EQ(files::MakePrivateFile((folder / "link.db").string()), EINVAL);
    EXPECT_NE(files::MakePrivateFile(folder.Path().string()), 0) << "a folder is no file";
}

TEST(PrivateFiles, MovesAsideWithoutEverReplacingAFile) {
    TempFolder folder;
    fs::path from = folder / "sessions.db";
    fs::path to = folder / "sessions.db.damaged";
    WriteText(from, "damaged");
    WriteText(to, "earlier");
    // A refused move must leave both files as they were, which the two reads below check.
    EXPECT_EQ(files::MoveAside(from.string(), to.string()), EEXIST);
    EXPECT_EQ(ReadText(to), "earlier");
    EXPECT_EQ(ReadText(from), "damaged");
    fs::remove(to);
    EXPECT_EQ(files::MoveAside(from.string(), to.string()), 0);
    EXPECT_EQ(ReadText(to), "damaged");
    EXPECT_FALSE(files::PathExists(from.string()));
    // The move above took the source away, so a second one finds nothing to move.
    EXPECT_EQ(files::MoveAside(from.string(), to.string()), ENOENT);
}

} // namespace

TEST(PrivateFiles, ReplacesAFileWholeForTheOwnerAloneAndLeavesNoTemporaryBehind) {
    TempFolder folder;
    const fs::path path = folder / "kept";
    EXPECT_EQ(files::ReplacePrivateFile(path.string(), "first"), 0);
    EXPECT_EQ(ReadText(path), "first");
    EXPECT_EQ(Mode(path), OwnerReadWrite);
    EXPECT_EQ(files::ReplacePrivateFile(path.string(), "second, longer"), 0);
    EXPECT_EQ(ReadText(path), "second, longer");
    EXPECT_EQ(files::ReplacePrivateFile((folder / "missing" / "kept").string(), "x"), ENOENT);
    fs::create_directory(folder / "taken");
    WriteText(folder / "taken" / "inside", "");
    // The target is a folder with a file inside, which a file cannot take the place of. Only
    // failure is asked for here, not a certain error number.
    EXPECT_NE(files::ReplacePrivateFile((folder / "taken").string(), "x"), 0);
    // Only "kept" and "taken" may be left. The iterator does not descend, so "inside" is not
    // counted, and a temporary file left here by a replacement would make it three.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

TEST(PrivateFiles, ReadsASmallRegularFileWholeAndNothingElse) {
    TempFolder folder;
    WriteText(folder / "small", "line one\nline two\n");
    // Each line is 8 characters and a line feed, so the file has 2 * 9 = 18 bytes. A limit equal
    // to the size is enough, and one byte less gives nothing instead of a shortened text.
    EXPECT_EQ(files::ReadSmallFile((folder / "small").string(), 18), "line one\nline two\n");
    EXPECT_EQ(files::ReadSmallFile((folder / "small").string(), 17), std::nullopt);
    WriteText(folder / "empty", "");
    // An empty file is a successful read, and so differs from the nullopt of a missing one.
    EXPECT_EQ(files::ReadSmallFile((folder / "empty").string(), 10), "");
    EXPECT_EQ(files::ReadSmallFile((folder / "missing").string(), 10), std::nullopt);
    EXPECT_EQ(files::ReadSmallFile(folder.Path().string(), 1 << 20), std::nullopt);
}
