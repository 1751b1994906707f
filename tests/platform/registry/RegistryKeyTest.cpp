/*
 * Tests the registry calls on keys and values: enumeration order and buffer sizes, handles that
 * share a key, deletion of subtrees and the separation of the roots. Names are matched without
 * regard to case throughout, so several tests reach a key by a spelling other than the one that
 * created it. Handles are opened through the fixture, or directly where a test needs the
 * disposition, and are closed by the test itself. The enumeration helpers gather names by counting
 * the index up until the call reports the end.
 */
#include "tests/platform/registry/RegistryFixture.h"

using platform::testing::Bytes;
using platform::testing::RegistryTest;
using platform::testing::StoredValue;

namespace {

using Names = std::vector<std::u16string>;

// The names an enumeration function gives for index 0, 1, ... until it reports the end.
template <class Enumerate> Names Collect(Enumerate enumerate) {
    Names names;
    for (DWORD index = 0;; ++index) {
        char16_t name[300];
        // Set again on each turn, because the call takes the buffer's room here and gives back the
        // name's length. The room counts the terminator and the length does not, which is why the
        // name is built from size.
        DWORD size = 300;
        LONG result = enumerate(index, name, &size);
        if (result != ERROR_SUCCESS) {
            EXPECT_EQ(result, ERROR_NO_MORE_ITEMS);
            return names;
        }
        names.emplace_back(name, size);
    }
}

Names SubKeyNames(HKEY key) {
    return Collect([key](DWORD index, char16_t* name, DWORD* size) {
        return RegEnumKeyExW(key, index, name, size, nullptr, nullptr, nullptr, nullptr);
    });
}

Names ValueNames(HKEY key) {
    return Collect([key](DWORD index, char16_t* name, DWORD* size) {
        return RegEnumValueW(key, index, name, size, nullptr, nullptr, nullptr, nullptr);
    });
}

TEST_F(RegistryTest, EnumeratesInNameOrderWithoutRegardToCase) {
    HKEY key = Create(HKEY_CURRENT_USER, u"Order");
    // Created out of order, and each name serves for both a subkey and a value, so one expected
    // list fits both enumerations.
    for (const char16_t* name : {u"b", u"A", u"c", u"B2", u"_x"}) {
        RegCloseKey(Create(key, name));
        SetDword(key, name, 1);
    }
    // The underscore (5F) lies between the capital letters (from 41) and the small ones (from 61).
    // Its place before A shows that names are compared in lower case; in upper case it would
    // follow c. b comes before B2 as the shorter of two names that begin alike.
    EXPECT_EQ(SubKeyNames(key), (Names{u"_x", u"A", u"b", u"B2", u"c"}));
    EXPECT_EQ(ValueNames(key), (Names{u"_x", u"A", u"b", u"B2", u"c"}));

    HKEY again = Create(key, u"B");
    EXPECT_EQ(SubKeyNames(key).size(), 5u) << "B names the existing key b";
    RegCloseKey(again);
    RegCloseKey(key);
}

TEST_F(RegistryTest, EnumerationRefusesANameBufferWithoutRoomForTheTerminator) {
    HKEY key = Create(HKEY_CURRENT_USER, u"Sizes");
    RegCloseKey(Create(key, u"Five5"));
    SetString(key, u"Seven77", u"data");

    char16_t name[8] = {};
    // Five5 has five characters and needs room for six with its terminator. So 5 is refused and
    // leaves size as it was, while 6 succeeds and gives back 5.
    DWORD size = 5;
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA);
    EXPECT_EQ(size, 5u);
    size = 6;
    EXPECT_EQ(RegEnumKeyExW(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(std::u16string(name), u"Five5");
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(RegEnumKeyExW(key, 1, name, &size, nullptr, nullptr, nullptr, nullptr),
              ERROR_NO_MORE_ITEMS);

    size = 7;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &size, nullptr, nullptr, nullptr, nullptr),
              ERROR_MORE_DATA);
    size = 8;
    DWORD type = 0;
    BYTE data[4];
    DWORD dataSize = sizeof data;
    // The name fits this time, as 8 holds Seven77 and its terminator, so the refusal is due to the
    // data: four characters take 8 bytes and the buffer has 4.
    EXPECT_EQ(RegEnumValueW(key, 0, name, &size, nullptr, &type, data, &dataSize), ERROR_MORE_DATA);
    EXPECT_EQ(dataSize, 8u) << "the data's needed size";
    BYTE enough[8];
    dataSize = sizeof enough;
    // Restored because the calls use size for output too, and a returned length of 7 would be too
    // small as room.
    size = 8;
    EXPECT_EQ(RegEnumValueW(key, 0, name, &size, nullptr, &type, enough, &dataSize), ERROR_SUCCESS);
    EXPECT_EQ(std::vector<BYTE>(enough, enough + dataSize), Bytes(u"data"));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));

    DWORD subKeys = 0, longestSubKey = 0, values = 0, longestValueName = 0, largestValue = 0;
    EXPECT_EQ(RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, &subKeys, &longestSubKey, nullptr,
                               &values, &longestValueName, &largestValue, nullptr, nullptr),
              ERROR_SUCCESS);
    // Name lengths count characters without the terminator (5 for Five5, 7 for Seven77), while the
    // largest value is counted in bytes (8).
    EXPECT_EQ(subKeys, 1u);
    EXPECT_EQ(longestSubKey, 5u);
    EXPECT_EQ(values, 1u);
    EXPECT_EQ(longestValueName, 7u);
    EXPECT_EQ(largestValue, 8u);
    RegCloseKey(key);
}

TEST_F(RegistryTest, TwoHandlesOnOneKeySeeEachOthersChanges) {
    HKEY first = Create(HKEY_LOCAL_MACHINE, u"Software\\Quarnix\\PacelotSquad");
    HKEY second = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"SOFTWARE\\quarnix\\PacelotSquad", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &second, &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    // Opening a key twice gives two handles, so each has to be closed by itself; closing first
    // leaves second usable below.
    EXPECT_NE(first, second);

    SetString(first, u"LangID", u"0407");
    EXPECT_EQ(Get(second, u"LangID"), (StoredValue{REG_SZ, Bytes(u"0407")}));
    ASSERT_EQ(RegDeleteValueW(second, u"langid"), ERROR_SUCCESS);
    EXPECT_EQ(Get(first, u"LangID"), std::nullopt);

    EXPECT_EQ(RegCloseKey(first), ERROR_SUCCESS);
    SetDword(second, u"ShowMode", 1);
    EXPECT_EQ(RegCloseKey(second), ERROR_SUCCESS);
}

TEST_F(RegistryTest, DeletingAKeyRemovesItsWholeSubtree) {
    // Creates the missing keys along the path as well, which the later calls rely on.
    HKEY deep = Create(HKEY_LOCAL_MACHINE, u"Software\\Tree\\Branch\\Leaf");
    SetDword(deep, u"n", 1);
    HKEY tree = Create(HKEY_LOCAL_MACHINE, u"Software\\Tree");
    RegCloseKey(Create(tree, u"Other"));
    HKEY software = Create(HKEY_LOCAL_MACHINE, u"Software");

    EXPECT_EQ(RegDeleteKeyW(software, u"tree"), ERROR_SUCCESS);
    HKEY out = nullptr;
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Software\\Tree", &out), ERROR_FILE_NOT_FOUND);
    // The handle outlives its key: reading finds nothing, writing reports the deletion, and
    // closing still succeeds further down.
    EXPECT_EQ(Get(deep, u"n"), std::nullopt);
    EXPECT_EQ(RegSetValueExW(deep, u"n", 0, REG_BINARY, nullptr, 0), ERROR_KEY_DELETED);
    EXPECT_EQ(SubKeyNames(software), Names{});
    // Shows that the deletion was stored in the file and not only made in memory.
    ReadAfreshFromDisk();
    EXPECT_EQ(Open(HKEY_LOCAL_MACHINE, u"Software\\Tree\\Branch", &out), ERROR_FILE_NOT_FOUND);

    EXPECT_EQ(RegDeleteKeyW(software, u"Tree"), ERROR_FILE_NOT_FOUND);
    // An empty or null name would mean the root itself, which must not be deleted.
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, u""), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegDeleteKeyW(HKEY_LOCAL_MACHINE, nullptr), ERROR_ACCESS_DENIED);
    EXPECT_EQ(RegCloseKey(deep), ERROR_SUCCESS) << "a deleted key's handle still closes";
    RegCloseKey(tree);
    RegCloseKey(software);
}

TEST_F(RegistryTest, RootsAreKeptApartAndCreateReportsWhatItDid) {
    HKEY machine = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Shared", 0, nullptr, 0, 0, nullptr, &machine,
                              &disposition),
              ERROR_SUCCESS);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
    SetDword(machine, u"where", 2);
    // The same path under the other roots must stay absent, since the key was created under one
    // root only.
    for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_USERS}) {
        HKEY out = nullptr;
        EXPECT_EQ(Open(root, u"Shared", &out), ERROR_FILE_NOT_FOUND);
    }
    RegCloseKey(machine);
}

} // namespace
