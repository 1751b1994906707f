/*
 * Exercises the static file operations of FileHandle against real files in a temporary folder:
 * open modes, bounds of reads and writes, seeking, length, and the exception for each refusal.
 * Most tests open one file through the fixture, which keeps the handle and closes it in TearDown.
 * Two tests manage their own handles because they need several. Results are checked both through
 * the return values and by reading the file back separately.
 */
#include "system/FileHandle.h"
#include "platform/kernel/Handle.h"
#include "tests/platform/files/TempFolder.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include "runtime/Exceptions.h"

#include <cstring>
#include <filesystem>
#include <functional>

using platform::testing::ReadText;
using platform::testing::TempFolder;
using platform::testing::WriteText;
using testsupport::CatchException;

namespace {

// Mode and access numbers as FileHandle::Open takes them; the cases below also pass 7, which is
// none of these modes and must open nothing.
constexpr INT OpenExisting = 3, CreateNew = 1, CreateAlways = 2, OpenAlways = 4, Truncate = 5,
              Append = 6;
constexpr INT ReadAccess = 1, WriteAccess = 2, ReadWrite = 3;

// Copies the characters without the terminating zero, so the array length equals the text length:
// "0123456789" gives 10 bytes.
Array<BYTE> BytesOf(const char* text) {
    Array<BYTE> bytes(static_cast<INT>(std::strlen(text)));
    std::memcpy(bytes.Data(), text, bytes.Length());
    return bytes;
}

class FileHandleTest : public ::testing::Test {
protected:
    // Runs even after a failed assertion. It uses the system call instead of FileHandle::Close,
    // which throws when closing fails.
    void TearDown() override {
        if (file_ != INVALID_HANDLE_VALUE) {
            CloseHandle(file_);
        }
    }

    String Path(const char* name) const { return String((folder_ / name).c_str()); }
    // Keeps the handle in file_ for TearDown. A second call in the same test would overwrite the
    // first handle and leave it open, so each test calls this once.
    HANDLE OpenNamed(const char* name, INT mode, INT access) {
        file_ = FileHandle::Open(Path(name), mode, access, 0);
        return file_;
    }

    TempFolder folder_;
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

TEST_F(FileHandleTest, OpenModesCreateTruncateOrRefuseAsNamed) {
    WriteText(folder_ / "old", "old text");
    const struct {
        INT mode;
        const char* name;
        bool opens;
        const char* contentAfter; // nullptr: no file
    } cases[] = {
        {OpenExisting, "old", true, "old text"},
        {OpenExisting, "none", false, nullptr},
        {7, "none", false, nullptr},
        {CreateNew, "old", false, "old text"},
        {CreateNew, "new", true, ""},
        {CreateAlways, "old", true, ""},
        {OpenAlways, "old", true, "old text"},
        {OpenAlways, "made", true, ""},
        {Append, "appended", true, ""},
        {Truncate, "old", true, ""},
        {Truncate, "none", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " on " << c.name);
        // Restored before each case, because CreateAlways and Truncate empty this file. The names
        // "new", "made" and "appended" are each used by one case only, so those files do not exist
        // beforehand.
        WriteText(folder_ / "old", "old text");
        HANDLE file = FileHandle::Open(Path(c.name), c.mode, ReadWrite, 3);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        if (file != INVALID_HANDLE_VALUE) {
            // Closed before the content check, and before the next case opens "old" again.
            FileHandle::Close(file);
        }
        if (c.contentAfter == nullptr) {
            EXPECT_FALSE(std::filesystem::exists(folder_ / c.name));
        } else {
            EXPECT_EQ(ReadText(folder_ / c.name), c.contentAfter);
        }
    }
}

TEST_F(FileHandleTest, WritesAndReadsInsideTheBufferOnly) {
    OpenNamed("data", CreateNew, ReadWrite);
    Array<BYTE> text = BytesOf("0123456789");
    EXPECT_EQ(FileHandle::Write(file_, text, 2, 5), 5);
    // Offset 8 plus 3 bytes is 11, one more than the array holds. The whole request is refused;
    // the two bytes that would fit are not written either.
    EXPECT_EQ(FileHandle::Write(file_, text, 8, 3), 0) << "past the end: nothing written";
    EXPECT_EQ(FileHandle::Write(file_, text, -1, 2), 0);
    EXPECT_EQ(FileHandle::Write(file_, text, 1, -1), 0);
    // The sum of these two does not fit in 32 signed bits: wrapped, it would be -2 and seem to lie
    // inside the array. The range check has to hold without relying on that sum.
    EXPECT_EQ(FileHandle::Write(file_, text, 0x7FFFFFFF, 0x7FFFFFFF), 0);
    FileHandle::Flush(file_);
    // Only the first call wrote something: five bytes starting at index 2.
    EXPECT_EQ(ReadText(folder_ / "data"), "23456");

    Array<BYTE> buffer = BytesOf("..........");
    EXPECT_EQ(FileHandle::Seek(file_, 0, 0), 0);
    // 6 plus 5 is 11, past the 10 bytes of the buffer. The refused reads leave the file position
    // at 0, which is why the read after them still gets the first byte.
    EXPECT_EQ(FileHandle::Read(file_, buffer, 6, 5), 0) << "would pass the end of the buffer";
    EXPECT_EQ(FileHandle::Read(file_, buffer, -2, 3), 0);
    EXPECT_EQ(FileHandle::Read(file_, buffer, 4, 6), 5) << "the file ends first";
    // The five bytes land at indexes 4 to 8; index 9 was asked for but keeps its dot because the
    // file had no sixth byte.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer.Data()), 10), "....23456.");
    EXPECT_EQ(FileHandle::Read(file_, buffer, 0, 4), 0) << "at the end of the file";
}

// Each seek starts from the result of the one before: 3 from the start, 3 + 2 = 5 from the current
// position, 5 - 1 = 4, then 8 - 2 = 6 from the end.
TEST_F(FileHandleTest, SeekOriginsAndSize) {
    OpenNamed("seek", CreateNew, ReadWrite);
    FileHandle::Write(file_, BytesOf("abcdefgh"), 0, 8);
    EXPECT_EQ(FileHandle::Size(file_), 8);
    EXPECT_EQ(FileHandle::Seek(file_, 3, 0), 3);
    EXPECT_EQ(FileHandle::Seek(file_, 2, 1), 5);
    EXPECT_EQ(FileHandle::Seek(file_, -1, 7), 4) << "any other origin is the current position";
    EXPECT_EQ(FileHandle::Seek(file_, -2, 2), 6);
    EXPECT_EQ(FileHandle::Seek(file_, 0x100000000LL, 0), 0x100000000LL) << "past 32 bits";
}

TEST_F(FileHandleTest, SetLengthCutsOrExtendsAndKeepsThePosition) {
    OpenNamed("length", CreateNew, ReadWrite);
    FileHandle::Write(file_, BytesOf("abcdefgh"), 0, 8);
    FileHandle::Seek(file_, 2, 0);
    FileHandle::SetLength(file_, 4);
    EXPECT_EQ(FileHandle::Size(file_), 4);
    // Moving by 0 from the current position reads the position without changing it: still 2 after
    // the cut to 4 bytes.
    EXPECT_EQ(FileHandle::Seek(file_, 0, 1), 2);
    FileHandle::SetLength(file_, 10);
    EXPECT_EQ(FileHandle::Size(file_), 10);
    // The extension reads as zeros. The length 10 is given explicitly because a string built from
    // the bare literal would stop at the first zero after "abcd".
    EXPECT_EQ(ReadText(folder_ / "length"), std::string("abcd\0\0\0\0\0\0", 10));
}

// 0x1FFFFFFFF has the low half 0xFFFFFFFF, the same value the Windows size call returns for
// failure. Only the high half, 1, or the error code tells the two apart.
TEST_F(FileHandleTest, ASizeWhoseLowPartIsAllOnesIsNoFailure) {
    OpenNamed("large", CreateNew, ReadWrite);
    FileHandle::SetLength(file_, 0x1FFFFFFFFLL);
    EXPECT_EQ(FileHandle::Size(file_), 0x1FFFFFFFFLL);
}

// Each refusal of the system, with the message of its IOException.
TEST_F(FileHandleTest, EveryRefusalThrowsTheOperationsMessage) {
    WriteText(folder_ / "readonly", "abc");
    HANDLE reading = FileHandle::Open(Path("readonly"), OpenExisting, ReadAccess, 1);
    HANDLE writing = FileHandle::Open(Path("writeonly"), CreateNew, WriteAccess, 2);
    HANDLE closed = FileHandle::Open(Path("closed"), CreateNew, ReadWrite, 0);
    // The later cases use this value as a closed handle. Opening another file from here on could
    // hand out the same value again and make those cases hit a live file.
    FileHandle::Close(closed);
    Array<BYTE> buffer(4);
    const FILETIME time{0, 0};
    const struct {
        const char* label;
        // std::function lets lambdas of different types share one table; they capture the handles
        // by reference, so they must run inside this test.
        std::function<void()> call;
        const WCHAR* message;
    } cases[] = {
        {"close twice", [&] { FileHandle::Close(closed); }, u"Failed to close handle."},
        {"read write-only", [&] { FileHandle::Read(writing, buffer, 0, 4); },
         u"Failed to Read from file"},
        {"write read-only", [&] { FileHandle::Write(reading, buffer, 0, 4); },
         u"Failed to Write to file"},
        {"seek before start", [&] { FileHandle::Seek(reading, -1, 0); }, u"Failed to Seek on file"},
        {"seek closed", [&] { FileHandle::Seek(closed, 0, 0); }, u"Failed to Seek on file"},
        {"flush read-only", [&] { FileHandle::Flush(reading); }, u"Failed to Flush data to file"},
        {"size closed", [&] { FileHandle::Size(closed); }, u"Failed to Retreive file size"},
        {"length read-only", [&] { FileHandle::SetLength(reading, 1); },
         u"Failed to set lenght of file"},
        {"length negative", [&] { FileHandle::SetLength(writing, -1); },
         u"Failed to set lenght of file"},
        {"times closed", [&] { FileHandle::SetTimes(closed, time, time, time); },
         u"Failed to set file time"},
    };
    for (const auto& c : cases) {
        auto exception = CatchException(c.call);
        // An assertion, not an expectation, because the lines after it dereference the exception.
        ASSERT_FALSE(exception.IsEmpty()) << c.label;
        EXPECT_EQ(exception->GetMessage(), c.message) << c.label;
        EXPECT_EQ(exception->GetErrorCode(), E_FAIL) << c.label;
        EXPECT_FALSE(TryQuery<IIOException>(exception).IsEmpty()) << c.label;
    }
    FileHandle::Close(reading);
    FileHandle::Close(writing);
    // The refused write and the refused length change must have left the read-only file's three
    // bytes alone.
    EXPECT_EQ(ReadText(folder_ / "readonly"), "abc");
}

} // namespace
