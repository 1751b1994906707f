/*
 * Looks up strings and raw resources in two sample modules and checks contents, sizes and errors.
 * The fixture holds Sample.dll, and its String helper reads one text through LoadStringW while
 * checking the terminator. Strings are stored in blocks of 16, so the cases are chosen around
 * block borders, empty slots and absent blocks. Raw resources go through the usual chain:
 * FindResourceW gives a handle, which SizeofResource and LoadResource accept only with the module
 * it came from.
 */
#include "platform/kernel/LastError.h"
#include "tests/platform/module/TestModules.h"

#include <gtest/gtest.h>

#include <cstring>

namespace platform::module::test {
namespace {

class SampleResources : public ::testing::Test {
protected:
    ScopedLibrary sample_{u"Sample.dll"};
    HMODULE Sample() const { return sample_.Handle(); }

    // bufferMax must be at least 1. The '#' filler makes a missing terminator visible, also when
    // the length is 0, so a failed lookup too has to leave an empty string behind.
    std::u16string String(UINT id, int bufferMax = 256) {
        std::u16string buffer(static_cast<std::size_t>(bufferMax), u'#');
        int length = LoadStringW(Sample(), id, buffer.data(), bufferMax);
        EXPECT_EQ(buffer[static_cast<std::size_t>(length)], u'\0') << "terminator";
        return buffer.substr(0, static_cast<std::size_t>(length));
    }
};

TEST_F(SampleResources, StringsAreFoundInEveryBlock) {
    struct Case {
        UINT id;
        std::u16string text;
    };
    // An identifier falls into block id / 16 + 1 at slot id % 16. So 15 is the last slot of block
    // 1, 16 the first slot of block 2, and 40013 is slot 13 of block 2501.
    const Case cases[] = {
        {1, u"Pacelot"},
        {6, u"0409"},
        {15, u"last of the first block"},
        {16, u"first of the second block"},
        {40013, u"Action"},
        {40100, u"Français – ✓"},
    };
    ASSERT_NE(Sample(), nullptr);
    for (const Case& c : cases) {
        EXPECT_EQ(String(c.id), c.text) << c.id;
    }
}

TEST_F(SampleResources, MissingAndEmptyStringsGiveZeroAndAnError) {
    // 2 is an empty slot of a present block, 17 of another one; 300 lies in no block.
    for (UINT id : {2u, 4u, 14u, 17u, 31u, 300u, 40014u, 65535u}) {
        // An empty slot and an absent block both return 0, so the last error is the only sign that
        // there was no text.
        SetLastError(0);
        EXPECT_EQ(String(id), u"") << id;
        EXPECT_NE(GetLastError(), 0u) << id;
    }
}

TEST_F(SampleResources, LongStringIsCutToTheBuffer) {
    // The size counts the terminator: 11 leaves room for ten characters, 1 for none, and 41 holds
    // all forty.
    EXPECT_EQ(String(40101, 11), u"0123456789");
    EXPECT_EQ(String(40101, 1), u"");
    EXPECT_EQ(String(40101, 41), u"0123456789012345678901234567890123456789");
}

TEST_F(SampleResources, ZeroBufferSizeGivesAPointerToTheStoredText) {
    const WCHAR* stored = nullptr;
    // With size 0 the buffer argument is taken as the address of a pointer, which is set to the
    // text inside the module. That text carries its length and no terminator, so it must be read
    // with the returned 6.
    int length = LoadStringW(Sample(), 40013, reinterpret_cast<LPWSTR>(&stored), 0);
    ASSERT_EQ(length, 6);
    EXPECT_EQ(std::u16string(stored, 6), u"Action");
}

TEST_F(SampleResources, NullBufferIsRefused) {
    EXPECT_EQ(LoadStringW(Sample(), 1, nullptr, 10), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(SampleResources, ResourcesAreFoundByNumberNameOrNumberText) {
    struct Case {
        LPCWSTR name;
        LPCWSTR type;
        DWORD size;
    };
    // Names match whatever their letter case, and "#" followed by digits stands for the number.
    // RT_RCDATA is type 10, so "#10" finds the same type.
    const Case cases[] = {
        {MAKEINTRESOURCEW(174), u"PNG_BITMAP", 7},
        {MAKEINTRESOURCEW(174), u"png_bitmap", 7},
        {u"#174", u"PNG_BITMAP", 7},
        {u"SampleData", RT_RCDATA, 3},
        {MAKEINTRESOURCEW(101), u"#10", 32},
    };
    for (const Case& c : cases) {
        HRSRC found = FindResourceW(Sample(), c.name, c.type);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(SizeofResource(Sample(), found), c.size);
        EXPECT_NE(LockResource(LoadResource(Sample(), found)), nullptr);
    }
    HRSRC payload = FindResourceW(Sample(), MAKEINTRESOURCEW(174), u"PNG_BITMAP");
    const BYTE expected[] = {0, 1, 2, 3, 4, 5, 6};
    EXPECT_EQ(std::memcmp(LockResource(LoadResource(Sample(), payload)), expected, 7), 0);
}

TEST_F(SampleResources, MissingResourcesSayWhatIsMissing) {
    struct Case {
        LPCWSTR name;
        LPCWSTR type;
        DWORD error;
    };
    // The type is looked for before the name: 174 exists, but under another type, so asking for it
    // as "JPEG" reports the type. "#abc" holds no number and ends as a name that is not found.
    const Case cases[] = {
        {MAKEINTRESOURCEW(999), RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
        {MAKEINTRESOURCEW(174), u"JPEG", ERROR_RESOURCE_TYPE_NOT_FOUND},
        {MAKEINTRESOURCEW(1), RT_CURSOR, ERROR_RESOURCE_TYPE_NOT_FOUND},
        {u"#abc", RT_RCDATA, ERROR_RESOURCE_NAME_NOT_FOUND},
        {nullptr, RT_RCDATA, ERROR_INVALID_PARAMETER},
        {MAKEINTRESOURCEW(101), nullptr, ERROR_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        SetLastError(0);
        EXPECT_EQ(FindResourceW(Sample(), c.name, c.type), nullptr);
        EXPECT_EQ(GetLastError(), c.error);
    }
}

TEST_F(SampleResources, ResourceHandleOfAnotherModuleIsRefused) {
    ScopedLibrary french(u"French.dll");
    HRSRC frenchStrings = FindResourceW(french.Handle(), MAKEINTRESOURCEW(1), RT_STRING);
    ASSERT_NE(frenchStrings, nullptr);
    // Both modules are loaded and the handle is good for its own one, so only the pairing with the
    // wrong module can make these calls fail.
    EXPECT_EQ(SizeofResource(Sample(), frenchStrings), 0u);
    EXPECT_EQ(LoadResource(Sample(), frenchStrings), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    // A made-up handle must be recognised as none of this module's resources and not be followed
    // as a pointer.
    EXPECT_EQ(LoadResource(Sample(), reinterpret_cast<HRSRC>(0x10)), nullptr);
}

TEST(LanguageLibrary, ModuleInAnotherLanguageGivesItsStrings) {
    ScopedLibrary french(u"French.dll");
    WCHAR buffer[32];
    // The result counts UTF-16 units and not bytes, so the accented letter counts once and the
    // text has length 8.
    ASSERT_EQ(LoadStringW(french.Handle(), 5, buffer, 32), 8);
    EXPECT_EQ(std::u16string(buffer), u"Français");
}

} // namespace
} // namespace platform::module::test
