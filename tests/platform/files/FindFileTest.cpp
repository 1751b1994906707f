/*
 * Checks wildcard matching on plain strings first, then searches of real temporary folders through
 * FindFirstFileW and FindNextFileW. FindAll runs a whole search from first match to close and
 * returns the names, which the FindInFolder tests compare with the files made in SetUp. The
 * remaining tests look at one entry's size, times and attributes, and set them against stat or
 * against chosen permission bits.
 */
#include "platform/files/FindFile.h"
#include "platform/files/FileApi.h"
#include "platform/files/Wildcard.h"
#include "platform/kernel/LastError.h"
#include "tests/platform/files/TempFolder.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sys/stat.h>
#include <vector>

using platform::testing::TempFolder;
using platform::testing::WriteText;

namespace {

struct WildcardCase {
    const char16_t* pattern;
    const char16_t* name;
    bool matches;
};

class Wildcard : public ::testing::TestWithParam<WildcardCase> {};

TEST_P(Wildcard, MatchesStarsAndQuestionMarks) {
    const WildcardCase& c = GetParam();
    EXPECT_EQ(platform::files::MatchesWildcard(c.pattern, c.name), c.matches);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, Wildcard,
    ::testing::Values(WildcardCase{u"*", u"", true}, WildcardCase{u"*", u"anything", true},
                      WildcardCase{u"*.*", u"noextension", true},
                      WildcardCase{u"*.dll", u"Pacelot_040C.DLL", true},
                      WildcardCase{u"Pacelot*.dll", u"pacelot.dll", true},
                      WildcardCase{u"Pacelot*.dll", u"Pacelot_040C.dll.bak", false},
                      WildcardCase{u"a?c", u"abc", true}, WildcardCase{u"a?c", u"ac", false},
                      WildcardCase{u"a*b*c", u"axxbyybzc", true},
                      WildcardCase{u"a*b*c", u"axxbyyb", false}, WildcardCase{u"*x", u"xxx", true},
                      WildcardCase{u"??", u"\U0001F600a", true}, WildcardCase{u"ÄB?", u"äbc", true},
                      WildcardCase{u"abc", u"abd", false}));

// On a failed start the list is empty and the last error goes to the caller, if it passed a place
// for it.
std::vector<std::u16string> FindAll(const std::u16string& pattern, DWORD* error = nullptr) {
    std::vector<std::u16string> names;
    WIN32_FIND_DATAW data{};
    HANDLE search = FindFirstFileW(pattern.c_str(), &data);
    if (search == INVALID_HANDLE_VALUE) {
        if (error != nullptr) {
            *error = GetLastError();
        }
        return names;
    }
    // The first call has already delivered a match, so the name is stored before the next is asked
    // for.
    do {
        names.emplace_back(data.cFileName);
    } while (FindNextFileW(search, &data));
    // Tells the normal end of the matches from a failure midway; read before FindClose, which
    // could change it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
    EXPECT_TRUE(FindClose(search));
    return names;
}

using Names = std::vector<std::u16string>;

class FindInFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"a.txt", "B.TXT", "c.dat", ".hidden", "Zürich.htm"}) {
            WriteText(folder_ / name, "x");
        }
        std::filesystem::create_directory(folder_ / "sub");
    }
    // Joined as text, so an empty name leaves a path ending in '/'.
    std::u16string Pattern(const std::u16string& name) const {
        return folder_.Path().u16string() + u"/" + name;
    }

    TempFolder folder_;
};

TEST_F(FindInFolder, ReturnsTheMatchesInByteOrderWithoutDotEntries) {
    // Order follows the bytes of the names: '.' is 0x2E, 'B' 0x42, 'Z' 0x5A and 'a' 0x61, so
    // capitals come before small letters. The entries "." and ".." are left out, but .hidden is
    // not.
    EXPECT_EQ(FindAll(Pattern(u"*")),
              (Names{u".hidden", u"B.TXT", u"Zürich.htm", u"a.txt", u"c.dat", u"sub"}));
    EXPECT_EQ(FindAll(Pattern(u"*.txt")), (Names{u"B.TXT", u"a.txt"}));
    EXPECT_EQ(FindAll(Pattern(u"?.dat")), (Names{u"c.dat"}));
    EXPECT_EQ(FindAll(Pattern(u"z*")), (Names{u"Zürich.htm"}));
    EXPECT_EQ(FindAll(Pattern(u"a.txt")), (Names{u"a.txt"}));
}

TEST_F(FindInFolder, BackslashesSeparateAsSlashesDo) {
    std::u16string pattern = Pattern(u"*.dat");
    // Changes every separator, those of the temporary folder's own path included.
    for (char16_t& c : pattern) {
        if (c == u'/') {
            c = u'\\';
        }
    }
    EXPECT_EQ(FindAll(pattern), (Names{u"c.dat"}));
}

TEST_F(FindInFolder, NothingFoundSaysWhetherTheFolderOrTheFileIsMissing) {
    struct Case {
        std::u16string pattern;
        DWORD error;
    };
    for (const Case& c : {Case{Pattern(u"*.none"), ERROR_FILE_NOT_FOUND},
                          Case{Pattern(u"none.txt"), ERROR_FILE_NOT_FOUND},
                          Case{Pattern(u"missing/*"), ERROR_PATH_NOT_FOUND},
                          Case{Pattern(u"missing/a.txt"), ERROR_PATH_NOT_FOUND},
                          Case{Pattern(u"s*/a.txt"), ERROR_INVALID_NAME},
                          Case{Pattern(u""), ERROR_FILE_NOT_FOUND}}) {
        DWORD error = 0;
        EXPECT_TRUE(FindAll(c.pattern, &error).empty());
        EXPECT_EQ(error, c.error) << std::string(c.pattern.begin(), c.pattern.end());
    }
}

TEST_F(FindInFolder, ReportsSizeAndTimes) {
    WriteText(folder_ / "five.bin", "12345");
    WIN32_FIND_DATAW data{};
    HANDLE search = FindFirstFileW(Pattern(u"five.bin").c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    // The entry was copied into data, so it can still be read after the search is closed.
    FindClose(search);
    EXPECT_EQ(data.nFileSizeLow, 5u);
    EXPECT_EQ(data.nFileSizeHigh, 0u);
    struct stat info {};
    ASSERT_EQ(::stat((folder_ / "five.bin").c_str(), &info), 0);
    // Worked out separately from stat: seconds are moved from 1970 to 1601 and turned into steps
    // of 100 ns. Nanoseconds are divided by 100 and the rest dropped, so 123456789 gives 1234567
    // steps.
    ULONGLONG expected =
        (static_cast<ULONGLONG>(info.st_mtim.tv_sec) + 11644473600ULL) * 10000000ULL +
        static_cast<ULONGLONG>(info.st_mtim.tv_nsec) / 100;
    EXPECT_EQ(data.ftLastWriteTime.dwLowDateTime, static_cast<DWORD>(expected));
    EXPECT_EQ(data.ftLastWriteTime.dwHighDateTime, static_cast<DWORD>(expected >> 32));
}

struct AttributeCase {
    // Both the name of the entry on disk, where a leading dot makes it hidden, and the source of
    // the test's label.
    const char* name;
    enum Kind { File, Folder, Pipe } kind;
    std::filesystem::perms permissions;
    DWORD attributes;
};

class FileAttributeMapping : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(FileAttributeMapping, FollowsKindNameAndModeBits) {
    const AttributeCase& c = GetParam();
    TempFolder folder;
    auto path = folder / c.name;
    if (c.kind == AttributeCase::File) {
        WriteText(path, "x");
    } else if (c.kind == AttributeCase::Folder) {
        std::filesystem::create_directory(path);
    } else {
        ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
    }
    // Set afterwards because the umask can take bits away when an entry is created.
    std::filesystem::permissions(path, c.permissions);
    WIN32_FIND_DATAW data{};
    // Without a wildcard the search finds the entry itself, so a folder's own attributes are
    // returned and not those of its contents.
    HANDLE search = FindFirstFileW(path.u16string().c_str(), &data);
    ASSERT_NE(search, INVALID_HANDLE_VALUE);
    FindClose(search);
    EXPECT_EQ(data.dwFileAttributes, c.attributes);
}

using std::filesystem::perms;
// Modes 0444 and 0555 lack the owner's write bit and so give READONLY. Files carry ARCHIVE and
// folders DIRECTORY; the pipe is neither, and NORMAL stands alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FileAttributeMapping,
    ::testing::Values(
        AttributeCase{"plain.txt", AttributeCase::File, perms(0644), FILE_ATTRIBUTE_ARCHIVE},
        AttributeCase{"locked.txt", AttributeCase::File, perms(0444),
                      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY},
        AttributeCase{".profile", AttributeCase::File, perms(0600),
                      FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_HIDDEN},
        AttributeCase{"folder", AttributeCase::Folder, perms(0755), FILE_ATTRIBUTE_DIRECTORY},
        AttributeCase{".cache", AttributeCase::Folder, perms(0555),
                      FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_READONLY},
        AttributeCase{"pipe", AttributeCase::Pipe, perms(0644), FILE_ATTRIBUTE_NORMAL}),
    [](const auto& info) {
        // gtest allows only letters, digits and underscores in these labels, so "plain.txt"
        // becomes "plain_txt". Two names must not end up with the same label.
        std::string label = info.param.name;
        for (char& c : label) {
            // The cast is needed because isalnum is undefined for negative char values.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return label;
    });

} // namespace
