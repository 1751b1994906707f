// A settings file that cannot be read, a link at its path, a lock that another process
// holds, and what the store reports of the changes it could not keep.
#include "tests/platform/registry/RegistryFixture.h"

#include "platform/clock/Clock.h"
#include "platform/kernel/Conversion.h"
#include "platform/registry/StoreState.h"
#include "tests/platform/kernel/ScopedEnvironment.h"

#include <algorithm>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using platform::registry::CurrentStoreState;
using platform::testing::ReadText;
using platform::testing::RegistryTest;
using platform::testing::StoredValue;
using platform::testing::WriteText;

namespace {

namespace fs = std::filesystem;

// A valid settings file whose single key is Kept, with n set to 7. A test can tell whether the
// store took in the file by trying to open Kept.
constexpr const char* KeptText = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Kept]\n\"n\"=dword:00000007\n";

// Snapshot of a directory entry, compared before and after the registry calls. Replacing the file
// by a rename would change the inode, and rewriting it in place would change the size or the time,
// so equal snapshots mean that neither was done.
struct Entry {
    ino_t inode;
    off_t size;
    timespec modified;
    // Compares the two parts of the time by hand because timespec is a plain C struct without a
    // comparison of its own.
    bool operator==(const Entry& other) const {
        return inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

// The file or link itself, not what a link leads to.
Entry EntryOf(const fs::path& path) {
    struct stat info {};
    // With links in a loop, stat would fail with ELOOP, while lstat succeeds because it does not
    // follow the last link.
    EXPECT_EQ(::lstat(path.c_str(), &info), 0);
    return {info.st_ino, info.st_size, info.st_mtim};
}

// One way of making the settings path unreadable. The test calls make with the settings path
// before it touches the registry, and error is the code that the store's state must then report as
// readError.
struct UnreadableCase {
    const char* label;
    std::function<void(const fs::path& file)> make;
    DWORD error;
    bool permissionsApply; // root reads whatever the permissions say
};

// GoogleTest finds this overload through the type of its argument and prints the label in a
// failure, where it would otherwise dump the bytes of the struct.
void PrintTo(const UnreadableCase& c, std::ostream* out) {
    *out << c.label;
}

class UnreadableFile : public RegistryTest, public testing::WithParamInterface<UnreadableCase> {};

// An unreadable file must not be mistaken for an empty or a damaged one. Reads act as if no key
// were stored, a change is refused, and the entry on disk stays the same. Three calls meet the
// trouble, yet a single line is written to stderr.
TEST_P(UnreadableFile, IsLeftAsItIsAndToldOnceWhileTheRegistryRunsOnDefaults) {
    if (GetParam().permissionsApply && ::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not keep root from reading";
    }
    GetParam().make(File());
    Entry before = EntryOf(File());
    // The count is compared with its value at the start, so failures from earlier tests in the
    // same process do not matter.
    DWORD failedBefore = CurrentStoreState().failedWrites;

    // The capture has to begin before the first registry call, since that call may already print
    // the message.
    testing::internal::CaptureStderr();
    HKEY key = nullptr;
    // In the permissions case the file does hold Kept, so not finding it shows that nothing was
    // read from it.
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Kept", &key), ERROR_FILE_NOT_FOUND);
    // Any failure will do here; the exact code is left open, and the reason for the trouble is
    // checked through readError below.
    EXPECT_NE(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"New", 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // A second read after the refused change gives the store another chance to repeat its message,
    // which the line count below would show.
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Kept", &key), ERROR_FILE_NOT_FOUND);
    std::string told = testing::internal::GetCapturedStderr();

    EXPECT_EQ(EntryOf(File()), before);
    // Moving aside is for a file that was read and made no sense, so no such copy may appear here.
    // The refused change must not leave a temporary file behind either.
    EXPECT_TRUE(FilesNamed(".damaged-").empty());
    EXPECT_TRUE(FilesNamed(".tmp-").empty());
    auto state = CurrentStoreState();
    EXPECT_EQ(state.path, platform::kernel::FromUtf8(File().string()));
    EXPECT_EQ(state.readError, GetParam().error);
    // Just the refused create counts as a failed write; the two opens add nothing.
    EXPECT_EQ(state.failedWrites, failedBefore + 1);
    // The number of line ends is the number of lines printed.
    EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 1) << told;
    EXPECT_NE(told.find(File().string() + " cannot be read"), std::string::npos) << told;
}

INSTANTIATE_TEST_SUITE_P(Causes, UnreadableFile,
                         testing::Values(UnreadableCase{"LinksInALoop",
                                                        [](const fs::path& file) {
                                                            // The settings path leads to loop.reg and loop.reg
                                                            // leads back. Both targets are relative, so they
                                                            // resolve within the folder that holds the links,
                                                            // and opening either one fails.
                                                            fs::create_symlink("loop.reg", file);
                                                            fs::create_symlink(file.filename(),
                                                                               file.parent_path() /
                                                                                   "loop.reg");
                                                        },
                                                        ERROR_INVALID_NAME, false},
                                         UnreadableCase{"NoPermissionToRead",
                                                        [](const fs::path& file) {
                                                            // The text has to be written before the permissions
                                                            // are taken away, or the write itself would fail.
                                                            // The lstat in EntryOf still works, as it needs no
                                                            // permission on the file itself.
                                                            WriteText(file, KeptText);
                                                            fs::permissions(file, fs::perms::none);
                                                        },
                                                        ERROR_ACCESS_DENIED, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// A read error must not stick: once the path leads to a readable file, the same process reads it,
// accepts changes and clears the reported error.
TEST_F(RegistryTest, AFileThatCanBeReadAgainIsReadAndWritten) {
    fs::create_symlink("loop.reg", File());
    fs::create_symlink(File().filename(), folder_ / "loop.reg");
    HKEY key = nullptr;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Kept", &key), ERROR_FILE_NOT_FOUND);
    testing::internal::GetCapturedStderr();

    // The second link is removed first, because writing through it while it is part of the loop
    // would fail. The settings path remains a link and now leads to a regular file.
    fs::remove(folder_ / "loop.reg");
    WriteText(folder_ / "loop.reg", KeptText);
    // Asserted rather than expected, since the rest of the test writes through this key.
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"Kept", &key), ERROR_SUCCESS);
    SetDword(key, u"m", 8);
    EXPECT_EQ(CurrentStoreState().readError, static_cast<DWORD>(ERROR_SUCCESS));
    // The change to m must have gone to the file behind the link, not replaced the link with a
    // file.
    EXPECT_TRUE(fs::is_symlink(File()));
    RegCloseKey(key);
}

// One arrangement of links between the settings path and the real file.
struct LinkCase {
    const char* label;
    // Makes the link at the settings path and returns the file it finally leads to.
    std::function<fs::path(const fs::path& folder, const fs::path& file)> make;
    // When true, the test fills the target with KeptText before the first registry call; when
    // false, the store has to create the file through a link that leads nowhere yet.
    bool targetExists;
};

void PrintTo(const LinkCase& c, std::ostream* out) {
    *out << c.label;
}

class LinkedFile : public RegistryTest, public testing::WithParamInterface<LinkCase> {};

// Writing by renaming a temporary file over the settings path would turn the link into a plain
// file and leave the real one stale. The test therefore checks the link, its target and the
// contents seen through the target's own path.
TEST_P(LinkedFile, IsWrittenThroughAndStaysALink) {
    fs::path target = GetParam().make(folder_.Path(), File());
    if (GetParam().targetExists) {
        WriteText(target, KeptText);
    }
    // The link's stored text, not the resolved path, so that a link rewritten from relative to
    // absolute would also be noticed.
    fs::path link = fs::read_symlink(File());

    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Fresh");
    SetDword(key, u"n", 1);
    RegCloseKey(key);

    ASSERT_TRUE(fs::is_symlink(File()));
    EXPECT_EQ(fs::read_symlink(File()), link);
    // symlink_status does not follow links, so this holds only if the target itself is a regular
    // file.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    EXPECT_TRUE(FilesNamed(".tmp-").empty());
    // From here the store reads the target directly, so the value found below cannot have come
    // from some other file at the link's place.
    UseFile(target);
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"Fresh", &key), ERROR_SUCCESS);
    EXPECT_EQ(Get(key, u"n"), (StoredValue{REG_DWORD, {1, 0, 0, 0}}));
    RegCloseKey(key);
    // Where the target already held Kept, adding Fresh must have preserved it. Where the target
    // was new, there is no Kept to find.
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Kept", &key),
              GetParam().targetExists ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

INSTANTIATE_TEST_SUITE_P(
    Links, LinkedFile,
    testing::Values(LinkCase{"RelativeToAFileElsewhere",
                             [](const fs::path& folder, const fs::path& file) {
                                 fs::create_directory(folder / "dotfiles");
                                 // The relative target counts from the folder of the link, not
                                 // from the working directory of the process.
                                 fs::create_symlink("dotfiles/pacelot.reg", file);
                                 return folder / "dotfiles" / "pacelot.reg";
                             },
                             true},
                    LinkCase{"AbsoluteToAFileNotYetMadeInAFolderNotYetMade",
                             [](const fs::path& folder, const fs::path& file) {
                                 // Neither the folder nor the file exists, so the first change has
                                 // to make both at the far end of the link.
                                 fs::create_symlink(folder / "later" / "pacelot.reg", file);
                                 return folder / "later" / "pacelot.reg";
                             },
                             false},
                    LinkCase{"ThroughASecondLink",
                             [](const fs::path& folder, const fs::path& file) {
                                 fs::create_directory(folder / "real");
                                 // Two steps of different kinds: the settings path leads to
                                 // hop.reg by a relative target, and hop.reg leads to the real
                                 // file by an absolute one. Stopping after one step would end at
                                 // hop.reg, which is still a link.
                                 fs::create_symlink("hop.reg", file);
                                 fs::create_symlink(folder / "real" / "pacelot.reg",
                                                    folder / "hop.reg");
                                 return folder / "real" / "pacelot.reg";
                             },
                             true}),
    [](const auto& info) { return std::string(info.param.label); });

// The damaged file is renamed next to itself in the real folder, and the fresh registry is then
// written through the link that stayed in place.
TEST_F(RegistryTest, ADamagedFileBehindALinkIsMovedAsideAndTheLinkKept) {
    fs::create_directory(folder_ / "real");
    fs::create_symlink("real/pacelot.reg", File());
    WriteText(folder_ / "real" / "pacelot.reg", "not a registry");

    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Fresh");
    SetDword(key, u"n", 1);
    RegCloseKey(key);

    EXPECT_TRUE(fs::is_symlink(File()));
    EXPECT_TRUE(FilesNamed(".damaged-").empty());
    int aside = 0;
    for (const auto& entry : fs::directory_iterator(folder_ / "real")) {
        // The text after this prefix is left open. Exactly one such file must exist, still holding
        // the damaged text for its owner to recover.
        if (entry.path().filename().string().starts_with("pacelot.reg.damaged-")) {
            ++aside;
            EXPECT_EQ(ReadText(entry.path()), "not a registry");
        }
    }
    EXPECT_EQ(aside, 1);
}

// The clock is virtual, so the wait costs no real time; the lock is held through another
// open file description of the folder, which conflicts with the store's own.
TEST_F(RegistryTest, AChangeGivesUpAfterTwoSecondsOfAnotherHoldersLockAndTheNextOneWorks) {
    // Set up before the lock is tried, because the tick bounds below are absolute and count from
    // the start of the virtual clock.
    platform::clock::ScopedVirtualClock clock;
    // flock works on a descriptor opened for reading, so the folder itself can serve as the lock
    // and no separate lock file is needed.
    int holder = ::open(folder_.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    DWORD failedBefore = CurrentStoreState().failedWrites;

    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"A", 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_CANTWRITE);
    // The wait must last the full 2000 ms and may overrun by at most 20 ms.
    EXPECT_GE(GetTickCount64(), 2000u);
    EXPECT_LE(GetTickCount64(), 2020u);
    // A create that did not get the lock must not have written anything.
    EXPECT_FALSE(fs::exists(File()));
    auto state = CurrentStoreState();
    EXPECT_EQ(state.failedWrites, failedBefore + 1);
    EXPECT_EQ(state.lastWriteError, static_cast<DWORD>(ERROR_CANTWRITE));

    ::close(holder);
    // Closing the holder's descriptor released its lock, so the same change now succeeds without
    // any reset of the store.
    key = Create(HKEY_LOCAL_MACHINE, u"A");
    SetDword(key, u"n", 1);
    // Makes the next Get depend on what was written to disk instead of what the store still has in
    // memory.
    ReadAfreshFromDisk();
    EXPECT_EQ(Get(key, u"n"), (StoredValue{REG_DWORD, {1, 0, 0, 0}}));
    RegCloseKey(key);
}

// One reason why a change cannot be kept. prepare points the settings path at the trouble, and
// error must come back both from the call and as lastWriteError.
struct RefusalCase {
    const char* label;
    std::function<void(const fs::path& folder)> prepare;
    DWORD error;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.label;
}

class RefusedChange : public RegistryTest, public testing::WithParamInterface<RefusalCase> {};

// Unlike the message about an unreadable file, which is given once, each refused change is
// counted. From a count of 5, the two attempts must give 6 and then 7.
TEST_P(RefusedChange, IsCountedWithItsReasonEveryTime) {
    // With neither variable set, the store has no folder to fall back on once PACELOT_REGISTRY is
    // removed as well.
    ScopedEnvironment noHome{{"XDG_CONFIG_HOME", nullptr}, {"HOME", nullptr}};
    GetParam().prepare(folder_.Path());
    DWORD failedBefore = CurrentStoreState().failedWrites;
    for (DWORD attempt = 1; attempt <= 2; ++attempt) {
        HKEY key = nullptr;
        EXPECT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, u"A", 0, nullptr, 0, 0, nullptr, &key, nullptr),
            static_cast<LONG>(GetParam().error));
        auto state = CurrentStoreState();
        EXPECT_EQ(state.failedWrites, failedBefore + attempt);
        EXPECT_EQ(state.lastWriteError, GetParam().error);
        // A file that does not exist is not a read error, so trouble with writing must not show up
        // here.
        EXPECT_EQ(state.readError, static_cast<DWORD>(ERROR_SUCCESS));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, RefusedChange,
    testing::Values(RefusalCase{"NoSettingsPath",
                                [](const fs::path&) { ::unsetenv("PACELOT_REGISTRY"); },
                                ERROR_PATH_NOT_FOUND},
                    RefusalCase{"AFileWhereTheFolderGoes",
                                [](const fs::path& folder) {
                                    // A regular file stands where the path needs a folder, so the
                                    // folder for registry.reg cannot be made.
                                    WriteText(folder / "plain", "a file, not a folder");
                                    ::setenv("PACELOT_REGISTRY",
                                             (folder / "plain" / "registry.reg").c_str(), 1);
                                },
                                ERROR_PATH_NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.label); });

} // namespace
