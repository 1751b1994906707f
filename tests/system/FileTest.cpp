/*
 * Checks File's path-based operations: existence, attributes, setting times, and the operations
 * that only report that they are not implemented. The first three groups work on files made in a
 * temporary folder and compare with what the standard filesystem library sees. The last group
 * needs no folder, since each call throws.
 */
#include "system/File.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include "runtime/Exceptions.h"

#include <chrono>
#include <filesystem>
#include <functional>

using platform::testing::TempFolder;
using platform::testing::WriteText;
using testsupport::CatchException;

namespace {

String PathText(const std::filesystem::path& path) {
    return String(path.c_str());
}

class FileTest : public ::testing::Test {
protected:
    TempFolder folder_;
};

// The two patterns would match help_0409.htm if they were expanded, so they show that a path is
// taken literally. A directory does not count as a file.
TEST_F(FileTest, OnlyAnExistingFileExists) {
    WriteText(folder_ / "help_0409.htm", "<html/>");
    std::filesystem::create_directory(folder_ / "folder");
    struct {
        const char* path;
        bool exists;
    } cases[] = {
        {"help_0409.htm", true}, {"help_040C.htm", false}, {"folder", false},
        {"help_*.htm", false},   {"help_040?.htm", false}, {"missing/help_0409.htm", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(File::Exists(PathText(folder_ / c.path)), c.exists) << c.path;
    }
}

TEST_F(FileTest, AttributesMapTheSystemsBits) {
    WriteText(folder_ / "plain", "x");
    WriteText(folder_ / "locked", "x");
    // Leaves read permission only, with no write bit for anyone.
    std::filesystem::permissions(folder_ / "locked", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::group_read);
    WriteText(folder_ / ".hidden", "x");
    std::filesystem::create_directory(folder_ / "folder");
    struct {
        const char* path;
        DWORD attributes;
    } cases[] = {
        {"plain", 0x20},
        {"locked", 0x21},
        {".hidden", 0x22},
        {"folder", 0x10},
        {"missing", File::NoSuchFile},
        {"*", File::NoSuchFile},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(File::GetAttributes(PathText(folder_ / c.path)), c.attributes) << c.path;
    }
}

TEST_F(FileTest, SetTimesChangesTheLastWriteTimeAndKeepsAnAbsentOne) {
    auto file = folder_ / "times";
    WriteText(file, "x");
    // 2001-01-01 00:00:00 UTC in 100-nanosecond steps since 1601.
    constexpr ULONGLONG stamp = 126227808000000000ULL;
    // FILETIME takes the low 32 bits first; the cast drops the high half, which the shift then
    // supplies.
    const FILETIME when{static_cast<DWORD>(stamp), static_cast<DWORD>(stamp >> 32)};
    // This value stands for a time that is not given; the file's own time stays as it is.
    const FILETIME absent{0, 0x80000000};
    File::SetTimes(PathText(file), absent, absent, when);
    auto written = std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file));
    // 126227808000000000 / 10000000 is 12622780800 seconds since 1601. Less the 11644473600
    // seconds between 1601 and 1970, that gives 978307200.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count(),
              978307200);

    File::SetTimes(PathText(file), absent, absent, absent);
    EXPECT_EQ(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(file)), written);
}

// Setting times neither throws nor creates the file; an exception escaping the call would fail the
// test.
TEST_F(FileTest, SetTimesOfAMissingFileIsDropped) {
    const FILETIME time{1, 1};
    File::SetTimes(PathText(folder_ / "missing"), time, time, time);
    EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

TEST(FileOperations, TheUnimplementedOnesSayWhichTheyAre) {
    const String path = u"/tmp/none";
    // The expected message names the operation and serves as the label of a failure too. The last
    // entry also throws "not implemented", not a file-not-found error.
    const struct {
        std::function<void()> call;
        const WCHAR* message;
    } cases[] = {
        {[&] { File::MoveFile(path, path); }, u"File::MoveFile"},
        {[&] { File::CopyFile(path, path); }, u"File::CopyFile"},
        {[&] { File::DeleteFile(path); }, u"File::DeleteFile"},
        {[&] { File::SetFileAttributes(path, 0); }, u"File::SetFileAttributes"},
        {[&] { File::GetFileType(path); }, u"File::GetFileType"},
        {[&] { File::ThrowFileNotFoundException(path); }, u"ThrowFileNotFoundException"},
    };
    for (const auto& c : cases) {
        auto exception = CatchException(c.call);
        ASSERT_FALSE(exception.IsEmpty()) << Utf8(c.message);
        EXPECT_EQ(exception->GetMessage(), c.message);
        EXPECT_FALSE(TryQuery<INotImplementedException>(exception).IsEmpty()) << Utf8(c.message);
    }
}

} // namespace
