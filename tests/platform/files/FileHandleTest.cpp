/*
 * Runs Win32 style file calls on real files in temporary folders and checks both the result and
 * the last error each call leaves. Handles come from Open or a direct CreateFileW, and the bytes
 * go through Write and ReadAll, while ReadText and std::filesystem look at the disk without a
 * handle. The OpenFile tests share one read and write handle whose file pointer carries over from
 * step to step, so the order of their calls is part of what they test. GetLastError has to be read
 * before another call can replace it.
 */
#include "platform/files/FileApi.h"
#include "platform/files/FindFile.h"
#include "platform/kernel/Handle.h"
#include "platform/kernel/LastError.h"
#include "tests/platform/files/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::testing::ReadText;
using platform::testing::TempFolder;
using platform::testing::WriteText;

namespace {

// The W calls take UTF-16; the separators stay as the host writes them, '/'.
std::u16string Wide(const std::filesystem::path& path) {
    return path.u16string();
}

// The path with '\' separators, as the handheld's callers write it.
std::u16string WithBackslashes(const std::filesystem::path& path) {
    std::u16string text = path.u16string();
    for (char16_t& c : text) {
        if (c == u'/') {
            c = u'\\';
        }
    }
    return text;
}

// The result is handed back unchecked, so that tests can expect INVALID_HANDLE_VALUE as well as a
// handle. Tests that need other attributes or a null name call CreateFileW themselves.
HANDLE Open(const std::u16string& path, DWORD access, DWORD disposition) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Reads once from the current file pointer and moves it on. More than 64 bytes would be cut, so
// the tests keep their texts shorter.
std::string ReadAll(HANDLE file) {
    std::string text(64, '\0');
    DWORD read = 0;
    EXPECT_TRUE(ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr));
    text.resize(read);
    return text;
}

// ASSERT_TRUE and ASSERT_EQ need a function returning void, and a failure here leaves only this
// helper: the calling test goes on.
void Write(HANDLE file, const std::string& text) {
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr));
    ASSERT_EQ(written, text.size());
}

struct DispositionCase {
    const char* name;
    bool exists;
    DWORD disposition;
    bool opens;
    // Expected after a successful open too, since some dispositions succeed and still report
    // ERROR_ALREADY_EXISTS.
    DWORD lastError;
    // An empty string stands for a file that exists with no bytes, which is not the same as no
    // file.
    const char* contentAfter; // nullptr: no file afterwards
};

class CreateFileDisposition : public ::testing::TestWithParam<DispositionCase> {};

TEST_P(CreateFileDisposition, OpensCreatesOrRefusesAsTheDispositionSays) {
    const DispositionCase& c = GetParam();
    TempFolder folder;
    auto path = folder / "file.txt";
    if (c.exists) {
        WriteText(path, "old");
    }
    // A value no case expects: if an open succeeded without touching the last error, 12345 would
    // remain and the NO_ERROR cases would fail.
    SetLastError(12345);
    HANDLE file = Open(Wide(path), GENERIC_READ | GENERIC_WRITE, c.disposition);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
    EXPECT_EQ(GetLastError(), c.lastError);
    // Closed only after the last error has been compared, so that closing cannot change it.
    if (file != INVALID_HANDLE_VALUE) {
        EXPECT_TRUE(CloseHandle(file));
    }
    EXPECT_EQ(std::filesystem::exists(path), c.contentAfter != nullptr);
    if (c.contentAfter != nullptr) {
        EXPECT_EQ(ReadText(path), c.contentAfter);
    }
}

// CREATE_ALWAYS and OPEN_ALWAYS both succeed on an existing file with ERROR_ALREADY_EXISTS, but
// the first empties "old" and the second keeps it. The value 9 is no disposition: it must be
// refused before the file is changed.
INSTANTIATE_TEST_SUITE_P(
    Dispositions, CreateFileDisposition,
    ::testing::Values(
        DispositionCase{"NewOnMissing", false, CREATE_NEW, true, NO_ERROR, ""},
        DispositionCase{"NewOnExisting", true, CREATE_NEW, false, ERROR_FILE_EXISTS, "old"},
        DispositionCase{"AlwaysOnMissing", false, CREATE_ALWAYS, true, NO_ERROR, ""},
        DispositionCase{"AlwaysOnExisting", true, CREATE_ALWAYS, true, ERROR_ALREADY_EXISTS, ""},
        DispositionCase{"ExistingOnMissing", false, OPEN_EXISTING, false, ERROR_FILE_NOT_FOUND,
                        nullptr},
        DispositionCase{"ExistingOnExisting", true, OPEN_EXISTING, true, NO_ERROR, "old"},
        DispositionCase{"OpenAlwaysOnMissing", false, OPEN_ALWAYS, true, NO_ERROR, ""},
        DispositionCase{"OpenAlwaysOnExisting", true, OPEN_ALWAYS, true, ERROR_ALREADY_EXISTS,
                        "old"},
        DispositionCase{"TruncateOnExisting", true, TRUNCATE_EXISTING, true, NO_ERROR, ""},
        DispositionCase{"TruncateOnMissing", false, TRUNCATE_EXISTING, false, ERROR_FILE_NOT_FOUND,
                        nullptr},
        DispositionCase{"Unknown", true, 9, false, ERROR_INVALID_PARAMETER, "old"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CreateFile, TellsAMissingFolderFromAMissingFileAndRefusesFoldersAndBadNames) {
    TempFolder folder;
    // The folder above the file is missing, which gives ERROR_PATH_NOT_FOUND; with only the file
    // missing it is ERROR_FILE_NOT_FOUND, as in the ExistingOnMissing case.
    HANDLE file = Open(Wide(folder / "missing" / "file.txt"), GENERIC_READ, OPEN_EXISTING);
    EXPECT_EQ(file, INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

    EXPECT_EQ(Open(Wide(folder.Path()), GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));

    // 0xD800 is the first half of a surrogate pair and nothing follows it, so the name is not
    // valid UTF-16 and has no UTF-8 form.
    const char16_t loneSurrogate[] = {u'/', u't', 0xD800, u'\0'};
    EXPECT_EQ(Open(loneSurrogate, GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_NAME));

    // An empty name counts as a path that is not found, while a null one is a bad parameter.
    EXPECT_EQ(Open(u"", GENERIC_READ, OPEN_EXISTING), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(CreateFileW(nullptr, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(DeleteFile, RemovesAFileAndRefusesFoldersAndMissingFiles) {
    TempFolder folder;
    WriteText(folder / "é.csv", "x");
    EXPECT_TRUE(DeleteFileW(WithBackslashes(folder / "é.csv").c_str()));
    EXPECT_FALSE(std::filesystem::exists(folder / "é.csv"));
    // The same file named with slashes: it is already gone, so the second removal has to report it
    // missing.
    EXPECT_FALSE(DeleteFileW(Wide(folder / "é.csv").c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(DeleteFileW(Wide(folder.Path()).c_str()));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    EXPECT_FALSE(DeleteFileW(nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CreateFile, BothSeparatorsAndNonAsciiNamesReachTheSameFile) {
    TempFolder folder;
    std::filesystem::create_directory(folder / "Zürich");
    // If a backslash were taken as part of the name, the file would not land in the folder
    // "Zürich" and the reader below, which uses slashes, would not find it.
    HANDLE writer =
        Open(WithBackslashes(folder / "Zürich" / "東京.txt"), GENERIC_WRITE, CREATE_NEW);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    Write(writer, "split");
    EXPECT_TRUE(CloseHandle(writer));

    HANDLE reader = Open(Wide(folder / "Zürich" / "東京.txt"), GENERIC_READ, OPEN_EXISTING);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    EXPECT_EQ(ReadAll(reader), "split");
    EXPECT_TRUE(CloseHandle(reader));
}

TEST(CreateFile, WithoutAccessAFileCanStillBeMadeAndSized) {
    TempFolder folder;
    // Access 0 allows neither reading nor writing, yet CREATE_NEW still makes the file.
    HANDLE made = Open(Wide(folder / "new.txt"), 0, CREATE_NEW);
    ASSERT_NE(made, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(std::filesystem::exists(folder / "new.txt"));
    EXPECT_TRUE(CloseHandle(made));

    WriteText(folder / "five.txt", "12345");
    HANDLE queried = Open(Wide(folder / "five.txt"), 0, OPEN_EXISTING);
    ASSERT_NE(queried, INVALID_HANDLE_VALUE);
    // The size can be asked for without read access, but the read below is refused with
    // ERROR_ACCESS_DENIED.
    EXPECT_EQ(GetFileSize(queried, nullptr), 5u);
    char byte = 0;
    DWORD count = 0;
    EXPECT_FALSE(ReadFile(queried, &byte, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_TRUE(CloseHandle(queried));
}

TEST(CreateFile, ReadOnlyAttributeLeavesTheNewFileWithoutWritePermission) {
    TempFolder folder;
    auto path = folder / "locked.txt";
    // The attribute is about the file left on disk, not this handle: the write right was granted
    // at the open, so the write below still succeeds.
    HANDLE file = CreateFileW(Wide(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_READONLY, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    Write(file, "still writable through this handle");
    EXPECT_TRUE(CloseHandle(file));
    auto perms = std::filesystem::status(path).permissions();
    EXPECT_EQ(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

// gtest builds a new fixture for each test, so every one starts with its own folder, an empty
// data.bin and the pointer at 0.
class OpenFile : public ::testing::Test {
protected:
    void SetUp() override {
        file_ = Open(Wide(folder_ / "data.bin"), GENERIC_READ | GENERIC_WRITE, CREATE_ALWAYS);
        ASSERT_NE(file_, INVALID_HANDLE_VALUE);
    }
    // Runs before folder_ is destroyed, so the file is closed before its folder goes. It also runs
    // when SetUp failed, then with INVALID_HANDLE_VALUE.
    void TearDown() override { CloseHandle(file_); }

    // Moving by 0 from the current place reports the pointer without changing it. With no high
    // part this works only for positions that fit in 32 bits.
    DWORD Position() { return SetFilePointer(file_, 0, nullptr, FILE_CURRENT); }

    TempFolder folder_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

TEST_F(OpenFile, ReadingAtTheEndSucceedsWithNoBytes) {
    Write(file_, "abc");
    // The write left the pointer at 3, the end of the file. Reading there is a success with a
    // count of 0, not an error.
    EXPECT_EQ(ReadAll(file_), "");
    EXPECT_EQ(SetFilePointer(file_, 1, nullptr, FILE_BEGIN), 1u);
    EXPECT_EQ(ReadAll(file_), "bc");
}

TEST_F(OpenFile, WritingPastTheEndFillsTheGapWithZeros) {
    Write(file_, "ab");
    EXPECT_EQ(SetFilePointer(file_, 5, nullptr, FILE_BEGIN), 5u);
    // Moving the pointer to 5 does not grow the file. Only the write does, to 5 + 1 = 6 bytes,
    // with zeros at offsets 2 to 4.
    EXPECT_EQ(GetFileSize(file_, nullptr), 2u);
    Write(file_, "z");
    EXPECT_EQ(GetFileSize(file_, nullptr), 6u);
    // The length is given because the text holds zero bytes; without it the string would end after
    // "ab".
    EXPECT_EQ(ReadText(folder_ / "data.bin"), std::string("ab\0\0\0z", 6));
}

TEST_F(OpenFile, SeeksFromEachOriginAndRefusesToGoBeforeTheStart) {
    Write(file_, "0123456789");
    // With 10 bytes the moves go 10 - 3 = 7, then 7 - 2 = 5; the next, 5 - 6 = -1, lies before the
    // start and is refused.
    EXPECT_EQ(SetFilePointer(file_, -3, nullptr, FILE_END), 7u);
    EXPECT_EQ(SetFilePointer(file_, -2, nullptr, FILE_CURRENT), 5u);
    EXPECT_EQ(SetFilePointer(file_, -6, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NEGATIVE_SEEK));
    EXPECT_EQ(Position(), 5u) << "a refused move leaves the pointer";
    // 7 is none of the three origins, and the pointer has to stay at 5 here too.
    EXPECT_EQ(SetFilePointer(file_, 0, nullptr, 7), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(Position(), 5u);
}

TEST_F(OpenFile, PositionsAndSizesBeyond32BitsNeedTheHighPart) {
    LONG high = 1;
    // High part 1 and low part 16 make 4294967296 + 16 = 4294967312. SetEndOfFile then extends the
    // file to that size without writing any data.
    EXPECT_EQ(SetFilePointer(file_, 16, &high, FILE_BEGIN), 16u);
    EXPECT_EQ(high, 1);
    ASSERT_TRUE(SetEndOfFile(file_));
    DWORD sizeHigh = 0;
    EXPECT_EQ(GetFileSize(file_, &sizeHigh), 16u);
    EXPECT_EQ(sizeHigh, 1u);

    // The end lies beyond 32 bits and there is no high part to return it in, so the move is
    // refused rather than cut to 16.
    EXPECT_EQ(SetFilePointer(file_, 0, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));

    // A position whose low part is all ones is a success that the last error tells apart.
    high = 0;
    // Set to an error first, so that NO_ERROR afterwards proves the successful move cleared it.
    SetLastError(ERROR_ACCESS_DENIED);
    // With a high part given, -1 is the unsigned low half: high 0 makes the position 4294967295,
    // whose low part equals INVALID_SET_FILE_POINTER.
    EXPECT_EQ(SetFilePointer(file_, -1, &high, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(NO_ERROR));
    EXPECT_EQ(high, 0);
}

TEST_F(OpenFile, SetEndOfFileCutsAndExtendsAtThePointer) {
    Write(file_, "0123456789");
    // The file is cut from 10 bytes to 4 with the pointer left at 4. Then the pointer goes to 8,
    // past the end, and the same call extends the file with four zeros.
    SetFilePointer(file_, 4, nullptr, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(file_));
    EXPECT_EQ(GetFileSize(file_, nullptr), 4u);
    EXPECT_EQ(Position(), 4u);
    SetFilePointer(file_, 8, nullptr, FILE_BEGIN);
    ASSERT_TRUE(SetEndOfFile(file_));
    EXPECT_EQ(ReadText(folder_ / "data.bin"), std::string("0123\0\0\0\0", 8));
    EXPECT_TRUE(FlushFileBuffers(file_));
}

TEST_F(OpenFile, SetFileTimeChangesOnlyTheTimesGiven) {
    WIN32_FIND_DATAW before{};
    // Taken before the change, because the access time to compare with cannot be known in advance.
    HANDLE search = FindFirstFileW(Wide(folder_ / "data.bin").c_str(), &before);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);

    // 2026-01-05 08:00:00 UTC.
    const ULONGLONG written = (1767600000ULL + 11644473600ULL) * 10000000ULL;
    // FILETIME counts steps of 100 ns from 1601, which is 11644473600 seconds before 1970. Here
    // 13412073600 seconds make 134120736000000000 steps, split into two halves of 32 bits.
    FILETIME writeTime{static_cast<DWORD>(written), static_cast<DWORD>(written >> 32)};
    // The null creation and access times ask for those to be left alone.
    ASSERT_TRUE(SetFileTime(file_, nullptr, nullptr, &writeTime));

    WIN32_FIND_DATAW after{};
    search = FindFirstFileW(Wide(folder_ / "data.bin").c_str(), &after);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);
    EXPECT_EQ(after.ftLastWriteTime.dwLowDateTime, writeTime.dwLowDateTime);
    EXPECT_EQ(after.ftLastWriteTime.dwHighDateTime, writeTime.dwHighDateTime);
    EXPECT_EQ(after.ftLastAccessTime.dwLowDateTime, before.ftLastAccessTime.dwLowDateTime);
}

TEST(FileAccess, EachOperationNeedsTheAccessItChanges) {
    TempFolder folder;
    WriteText(folder / "f.txt", "text");
    HANDLE reader = Open(Wide(folder / "f.txt"), GENERIC_READ, OPEN_EXISTING);
    // Opened while the reader is still open, although that one shares the file for reading only;
    // the test relies on both opens succeeding.
    HANDLE writer = Open(Wide(folder / "f.txt"), GENERIC_WRITE, OPEN_EXISTING);
    ASSERT_NE(reader, INVALID_HANDLE_VALUE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    char byte = 'x';
    // Starts at 7 so that the 0 expected below shows that a refused write resets the count.
    DWORD count = 7;
    FILETIME time{};

    EXPECT_FALSE(WriteFile(reader, &byte, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(SetEndOfFile(reader));
    EXPECT_FALSE(FlushFileBuffers(reader));
    EXPECT_FALSE(SetFileTime(reader, nullptr, nullptr, &time));
    EXPECT_FALSE(ReadFile(writer, &byte, 1, &count, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The reader's pointer is at 0, so a SetEndOfFile that went through would have emptied the
    // file.
    EXPECT_EQ(ReadText(folder / "f.txt"), "text");
    CloseHandle(reader);
    CloseHandle(writer);
}

TEST(FileHandles, BadHandlesAreRefusedByEveryFunction) {
    TempFolder folder;
    WriteText(folder / "f.txt", "text");
    HANDLE closed = Open(Wide(folder / "f.txt"), GENERIC_READ, OPEN_EXISTING);
    ASSERT_TRUE(CloseHandle(closed));
    WIN32_FIND_DATAW data{};
    HANDLE search = FindFirstFileW(Wide(folder / "*").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);

    // Null, the invalid value, a file handle already closed, and a live handle of the wrong kind:
    // a search is not a file.
    for (HANDLE bad : {HANDLE{nullptr}, INVALID_HANDLE_VALUE, closed, search}) {
        char buffer[4];
        DWORD count = 0;
        DWORD high = 0;
        FILETIME time{};
        // Cleared on each round, so that the ERROR_INVALID_HANDLE below comes from this ReadFile
        // and not from the round before.
        SetLastError(NO_ERROR);
        EXPECT_FALSE(ReadFile(bad, buffer, 4, &count, nullptr));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
        EXPECT_FALSE(WriteFile(bad, buffer, 4, &count, nullptr));
        EXPECT_EQ(SetFilePointer(bad, 0, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
        EXPECT_EQ(GetFileSize(bad, &high), INVALID_FILE_SIZE);
        EXPECT_FALSE(FlushFileBuffers(bad));
        EXPECT_FALSE(SetEndOfFile(bad));
        EXPECT_FALSE(SetFileTime(bad, nullptr, nullptr, &time));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    EXPECT_FALSE(CloseHandle(closed)) << "a handle closes once";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // The search has to outlive the refused file calls above. Once closed, it reports a bad handle
    // and not the end of the matches.
    EXPECT_TRUE(FindClose(search));
    EXPECT_FALSE(FindNextFileW(search, &data));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

} // namespace
