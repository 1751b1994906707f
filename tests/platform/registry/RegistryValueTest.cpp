/*
 * Drives the registry calls against a real settings file and checks both what the calls return and
 * what the file holds. A parameterised test sets a value through a key, makes the store read the
 * file afresh and compares type and bytes through the same key. The other tests cover the file's
 * text form, edits made by another writer, buffer sizes, error codes and writes that fail. They
 * share the fixture's folder and settings path, and a key stays usable while the file beneath it
 * is read again.
 */
#include "tests/platform/registry/RegistryFixture.h"

#include "platform/kernel/ErrorText.h"

#include <csignal>
#include <sys/resource.h>

using platform::testing::Bytes;
using platform::testing::ReadText;
using platform::testing::RegistryTest;
using platform::testing::StoredValue;

namespace {

// One value to store and read back.
struct RoundTripCase {
    const char* label;
    // Null stands for the key's default value, which the file writes as @.
    const char16_t* name;
    DWORD type;
    // The raw bytes as handed to the call. They need not suit the type: a string may have an odd
    // size and a DWORD may have three bytes, and both must come back unchanged.
    std::vector<BYTE> data;
};

void PrintTo(const RoundTripCase& c, std::ostream* out) {
    *out << c.label;
}

// Runs the round trip once for each case in the list below, each with the registry fixture's own
// setup.
class ValueRoundTrip : public RegistryTest, public ::testing::WithParamInterface<RoundTripCase> {};

// Registry data is bytes with a type tag, so the text form may not trim, terminate or normalise
// anything on the way.
TEST_P(ValueRoundTrip, ReadsBackFromTheFileExactlyAsSet) {
    const RoundTripCase& c = GetParam();
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Software\\Quarnix\\PacelotSquad");
    Set(key, c.name, c.type, c.data);
    ReadAfreshFromDisk();

    EXPECT_EQ(Get(key, c.name), (StoredValue{c.type, c.data}));
    // If the store could not parse its own output, it would move the file aside as damaged. The
    // failure message shows the text that caused it.
    EXPECT_TRUE(FilesNamed(".damaged").empty()) << ReadText(File());
    RegCloseKey(key);
}

// Test data whose neighbouring bytes differ, so lost, repeated or swapped bytes would show up in
// the comparison.
std::vector<BYTE> Counting(std::size_t count) {
    std::vector<BYTE> bytes(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps the low eight bits: index 37 gives 259, stored as 3. As 7 and 256 share
        // no factor, the first 256 bytes hold each byte value once, and 300 bytes cover them all.
        bytes[i] = static_cast<BYTE>(i * 7);
    }
    return bytes;
}

// Many of these cases are chosen because simple quoted text or eight hex digits cannot carry them:
// line breaks, a lone surrogate, half a character, a short DWORD. Strings with zeros inside are
// built with an explicit length, because the constructor would otherwise stop at the first zero.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueRoundTrip,
    ::testing::Values(
        RoundTripCase{"PlainString", u"LangID", REG_SZ, Bytes(u"040C")},
        RoundTripCase{"QuotesAndBackslashes", u"Path", REG_SZ, Bytes(u"C:\\\"dir\\\\\"\\")},
        RoundTripCase{"NonAscii", u"OptionName", REG_SZ, Bytes(u"Zoë Łukasz 東京 \U0001F3C3")},
        RoundTripCase{"EmptyString", u"Empty", REG_SZ, {}},
        RoundTripCase{"StringWithTerminator", u"Terminated", REG_SZ,
                      Bytes(std::u16string(u"ab\0", 3))},
        RoundTripCase{"StringWithLineBreak", u"Lines", REG_SZ, Bytes(u"one\ntwo\r\n")},
        RoundTripCase{"StringOfOddSize", u"Odd", REG_SZ, {0x41, 0x00, 0x42}},
        RoundTripCase{"StringWithLoneSurrogate", u"Lone", REG_SZ, Bytes(u"a\xD800z")},
        RoundTripCase{"DwordZero", u"OptionAge", REG_DWORD, {0, 0, 0, 0}},
        RoundTripCase{"DwordAllOnes", u"OptionFCRepos", REG_DWORD, {0xFF, 0xFF, 0xFF, 0xFF}},
        RoundTripCase{"DwordOfThreeBytes", u"Short", REG_DWORD, {1, 2, 3}},
        RoundTripCase{"EmptyBinary", u"Nothing", REG_BINARY, {}},
        RoundTripCase{"LongBinaryOverSeveralLines", u"Blob", REG_BINARY, Counting(300)},
        RoundTripCase{"MultiString", u"List", REG_MULTI_SZ, Bytes(std::u16string(u"a\0b\0\0", 5))},
        RoundTripCase{"ExpandString", u"Expand", REG_EXPAND_SZ, Bytes(u"%HOME%")},
        RoundTripCase{"UnknownType", u"Odd type", 0x12345, {9, 8, 7}},
        RoundTripCase{"DefaultValue", nullptr, REG_SZ, Bytes(u"default")},
        RoundTripCase{
            "NameWithQuotesAndBackslash", u"a \"quoted\" \\ name", REG_DWORD, {1, 0, 0, 0}},
        RoundTripCase{"NonAsciiName", u"Größe", REG_SZ, Bytes(u"x")}),
    [](const auto& info) { return std::string(info.param.label); });

// Pins the text form itself, which the round trip cannot do: a store that wrote and read some
// other format consistently would pass there.
TEST_F(RegistryTest, TheFileIsPlainTextAPersonCanReadAndEdit) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Software\\Quarnix\\PacelotSquad");
    SetString(key, u"LangID", u"040C");
    SetDword(key, u"OptionAge", 30);
    Set(key, u"Bin", REG_BINARY, {0x01, 0xAB});
    SetString(key, nullptr, u"say \"hi\"");
    RegCloseKey(key);

    std::string text = ReadText(File());
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // file begins with the header.
    EXPECT_EQ(text.rfind("REGEDIT4\n", 0), 0u);
    // Each pattern carries the line ends around it and so matches a whole line. The number 30
    // appears as 0000001e, and the quotes inside a string are escaped with backslashes.
    for (const char* line : {"\n[HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad]\n",
                             "\n\"LangID\"=\"040C\"\n", "\n\"OptionAge\"=dword:0000001e\n",
                             "\n\"Bin\"=hex:01,ab\n", "\n@=\"say \\\"hi\\\"\"\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    }
}

TEST_F(RegistryTest, AnEditOnDiskIsSeenByTheNextCall) {
    // A file as an editor might leave it: a byte order mark, CRLF line ends, a comment, spaces
    // around the equals sign, DWORD in capitals and a number without leading zeros.
    platform::testing::WriteText(File(), "\xEF\xBB\xBFREGEDIT4\r\n"
                                         "; edited by hand\r\n"
                                         "[HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad]\r\n"
                                         "\"ShowMode\" = DWORD:2\r\n"
                                         "[HKEY_LOCAL_MACHINE\\Software\\Empty]\r\n");
    HKEY key = nullptr;
    // The path differs in case from the file, as does the value name below; registry names are
    // compared without regard to case.
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"software\\QUARNIX\\pacelotsquad", &key), ERROR_SUCCESS);
    EXPECT_EQ(Get(key, u"showmode"), (StoredValue{REG_DWORD, {2, 0, 0, 0}}));

    HKEY empty = nullptr;
    ASSERT_EQ(Open(HKEY_LOCAL_MACHINE, u"Software\\Empty", &empty), ERROR_SUCCESS);
    // Starts at a value that cannot be right, so a call that succeeds without filling it in is
    // caught.
    DWORD values = 99;
    EXPECT_EQ(RegQueryInfoKeyW(empty, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                               nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(values, 0u);

    // Another writer's version of the file (a different size, so it tells apart even within
    // one tick of the file system's clock).
    platform::testing::WriteText(File(), "REGEDIT4\n"
                                         "[HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad]\n"
                                         "\"ShowMode\"=dword:00000003\n");
    // The key was opened before the edit and is not reopened, so an open key must follow the
    // file's new contents.
    EXPECT_EQ(Get(key, u"ShowMode"), (StoredValue{REG_DWORD, {3, 0, 0, 0}}));
    // The new file no longer lists this key. Its handle is still known but reports a deleted key,
    // which differs from the invalid handle reported for a closed one.
    EXPECT_EQ(RegQueryInfoKeyW(empty, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &values,
                               nullptr, nullptr, nullptr, nullptr),
              ERROR_KEY_DELETED);
    RegCloseKey(key);
    RegCloseKey(empty);
}

TEST_F(RegistryTest, QueryReportsTypeAndSizeAndRefusesSmallBuffers) {
    HKEY key = Create(HKEY_CURRENT_USER, u"Sizes");
    SetString(key, u"Text", u"hello");
    DWORD type = 0;
    DWORD size = 0;
    // With no buffer given, the call succeeds and reports just the type and the size needed.
    EXPECT_EQ(RegQueryValueExW(key, u"Text", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Five characters of two bytes each; a stored terminator would have made it 12.
    EXPECT_EQ(size, 10u) << "stored without a terminator";

    // The array has room for the whole value, so a call that wrongly copied would overwrite the
    // marker bytes without running past the end.
    BYTE buffer[12] = {0xEE, 0xEE, 0xEE, 0xEE};
    size = 4;
    EXPECT_EQ(RegQueryValueExW(key, u"Text", nullptr, &type, buffer, &size), ERROR_MORE_DATA);
    // On refusal the size is raised from the 4 offered to the 10 needed, so the caller can try
    // again with a buffer that fits.
    EXPECT_EQ(size, 10u);
    EXPECT_EQ(buffer[0], 0xEE) << "nothing is copied into a buffer that is too small";
    // A buffer without a size gives the call no limit to keep to, so it is refused.
    EXPECT_EQ(RegQueryValueExW(key, u"Text", nullptr, nullptr, buffer, nullptr),
              ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegQueryValueExW(key, u"Missing", nullptr, &type, nullptr, &size),
              ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
}

TEST_F(RegistryTest, FailuresSetTheLastErrorWhichHasASystemText) {
    HKEY key = nullptr;
    // Cleared first, so that the code read below must have been set by the failing open.
    SetLastError(NO_ERROR);
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Software\\Quarnix\\PacelotSquad", &key),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(key, nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    for (DWORD code :
         {ERROR_FILE_NOT_FOUND, ERROR_INVALID_HANDLE, ERROR_MORE_DATA, ERROR_NO_MORE_ITEMS,
          ERROR_KEY_DELETED, ERROR_CANTWRITE, ERROR_INVALID_NAME, ERROR_INVALID_PARAMETER,
          ERROR_ACCESS_DENIED, ERROR_DISK_FULL, ERROR_PATH_NOT_FOUND}) {
        EXPECT_NE(platform::kernel::ErrorText(code), nullptr) << code;
    }
}

// The handle is checked by each of these calls, whatever the other arguments are. Paths and value
// names follow their own rules, tested after the loop.
TEST_F(RegistryTest, BadHandlesAndNamesAreRefused) {
    HKEY closed = Create(HKEY_CURRENT_USER, u"Closed");
    ASSERT_EQ(RegCloseKey(closed), ERROR_SUCCESS);
    EXPECT_EQ(RegCloseKey(closed), ERROR_INVALID_HANDLE);
    DWORD size = 0;
    // Null, a handle already closed, and a number that resembles a predefined root but is not one.
    // No key is created in between, so the closed handle cannot have been given out again.
    for (HKEY bad : {HKEY{nullptr}, closed, reinterpret_cast<HKEY>(0x80000009UL)}) {
        HKEY out = nullptr;
        EXPECT_EQ(Open(bad, u"x", &out), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegCreateKeyExW(bad, u"x", 0, nullptr, 0, 0, nullptr, &out, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryValueExW(bad, u"x", nullptr, nullptr, nullptr, &size),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegSetValueExW(bad, u"x", 0, REG_BINARY, nullptr, 0), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteValueW(bad, u"x"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegDeleteKeyW(bad, u"x"), ERROR_INVALID_HANDLE);
        EXPECT_EQ(RegQueryInfoKeyW(bad, nullptr, nullptr, nullptr, &size, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr),
                  ERROR_INVALID_HANDLE);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    }
    HKEY out = nullptr;
    // A path may not begin with a backslash, contain an empty part or include control characters
    // such as tab and line feed.
    for (const char16_t* badPath : {u"\\Leading", u"Double\\\\Part", u"Tab\there", u"a\nb"}) {
        EXPECT_EQ(
            RegCreateKeyExW(HKEY_CURRENT_USER, badPath, 0, nullptr, 0, 0, nullptr, &out, nullptr),
            ERROR_INVALID_NAME);
    }
    // One character more than the 255 that Windows allows in a key name.
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, std::u16string(256, u'k').c_str(), 0, nullptr, 0,
                              0, nullptr, &out, nullptr),
              ERROR_INVALID_NAME);
    // A single backslash at the end is accepted, unlike one at the start.
    HKEY key = Create(HKEY_CURRENT_USER, u"Trailing\\");
    // A line break in a value name is refused as a bad parameter, while in a key path it is a bad
    // name.
    EXPECT_EQ(RegSetValueExW(key, u"line\nbreak", 0, REG_SZ, nullptr, 0), ERROR_INVALID_PARAMETER);
    // Claims four bytes of data but passes none.
    EXPECT_EQ(RegSetValueExW(key, u"x", 0, REG_BINARY, nullptr, 4), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(RegDeleteValueW(key, u"never set"), ERROR_FILE_NOT_FOUND);
    RegCloseKey(key);
    EXPECT_EQ(RegCloseKey(HKEY_LOCAL_MACHINE), ERROR_SUCCESS) << "roots close and stay open";
    // A null path opens the root itself, which shows that closing the root just before had no
    // lasting effect.
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, nullptr, &out), ERROR_SUCCESS);
    RegCloseKey(out);
}

// A write that breaks off must leave the old state both on disk and in what the store answers,
// with no partial file left behind.
TEST_F(RegistryTest, AFailedWriteLeavesTheFileAndTheValueAsTheyWere) {
    HKEY key = Create(HKEY_LOCAL_MACHINE, u"Software\\Quarnix\\PacelotSquad");
    SetString(key, u"LangID", u"0409");
    std::string before = ReadText(File());

    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Exceeding the size limit raises SIGXFSZ, which ends the process by default. While it is
    // ignored, the write fails with an error that the store can report.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Sixteen bytes are less than the header and the key line need. Lowering just the soft limit
    // allows the saved value to be restored without privileges.
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    // The result is kept and checked after the limit is lifted, since the limit applies to the
    // whole process and could cut off the test's own output.
    LONG result = RegSetValueExW(key, u"LangID", 0, REG_SZ, Bytes(u"040C").data(), 8);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(result, ERROR_DISK_FULL);
    EXPECT_EQ(ReadText(File()), before);
    // The store must not go on answering with 040C, which did not reach the file.
    EXPECT_EQ(Get(key, u"LangID"), (StoredValue{REG_SZ, Bytes(u"0409")}));
    EXPECT_TRUE(FilesNamed(".tmp-").empty());
    RegCloseKey(key);
}

TEST_F(RegistryTest, AMissingFolderIsMadeAndAnImpossibleOneIsReported) {
    // Two levels of folder are missing, so making just the last one would not be enough.
    UseFile(folder_ / "new" / "deeper" / "registry.reg");
    HKEY key = Create(HKEY_CURRENT_USER, u"Made");
    SetDword(key, u"n", 1);
    EXPECT_TRUE(std::filesystem::exists(folder_ / "new" / "deeper" / "registry.reg"));
    RegCloseKey(key);

    platform::testing::WriteText(folder_ / "plain", "a file, not a folder");
    UseFile(folder_ / "plain" / "registry.reg");
    HKEY out = nullptr;
    EXPECT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, u"x", 0, nullptr, 0, 0, nullptr, &out, nullptr),
              ERROR_PATH_NOT_FOUND);
    // For reading, a path that cannot exist is the same as an empty registry: the key is simply
    // not found. Trouble with the path shows up when something has to be written.
    EXPECT_EQ(Open(HKEY_CURRENT_USER, u"x", &out), ERROR_FILE_NOT_FOUND);
}

} // namespace
