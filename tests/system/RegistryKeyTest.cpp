/*
 * Tests registry keys as objects: how they are named, created, opened, counted and closed, and the
 * exact text of their errors. The key names combine the root's name with the path that was passed.
 * A large parameterized part runs each operation on a closed key and compares the message, which
 * names the operation, the value or sub-key, the parent key and the system's reason. Other tests
 * show that a failed operation leaves an open key working.
 */
#include "system/RegistryImpl.h"
#include "tests/system/SettingsRegistry.h"

#include <functional>

using systemtesting::SettingsKeyName;
using systemtesting::SettingsRegistryTest;
using testsupport::CatchException;
using testsupport::HasMessage;
using testsupport::ThrowsMessage;

namespace {

using RegistryKeyTest = SettingsRegistryTest;

// Nothing has created the settings key yet, so opening it must fail. The message has to carry the
// path, the root and the system's text, in that order.
TEST_F(RegistryKeyTest, OpeningTheSettingsKeyOnAFreshDeviceNamesPathRootAndReason) {
    EXPECT_TRUE(ThrowsMessage([] { ApplicationSettings::OpenKey(); },
                              u"Cannot open subkey \"Software\\Quarnix\\PacelotSquad\" under key "
                              u"\"HKEY_LOCAL_MACHINE\" :\nThe system cannot find the file "
                              u"specified."));
    // The block runs a second time because ThrowsMessage checks only the text and does not hand
    // out the exception, whose error code is wanted here.
    auto exception = CatchException([] { ApplicationSettings::OpenKey(); });
    ASSERT_FALSE(exception.IsEmpty());
    EXPECT_EQ(exception->GetErrorCode(), E_FAIL);
}

TEST_F(RegistryKeyTest, CreatingTheSettingsKeyNamesItAfterRootAndPath) {
    InterfacePtr<IRegKey> created = ApplicationSettings::CreateKey();
    EXPECT_EQ(created->Name(), SettingsKeyName);
    // The object's own text is the name behind a fixed "RegKey : " prefix.
    EXPECT_EQ(String::FromObject(created), String(u"RegKey : ") + SettingsKeyName);

    InterfacePtr<IRegKey> opened = ApplicationSettings::OpenKey();
    EXPECT_EQ(opened->Name(), SettingsKeyName);
    EXPECT_EQ(ApplicationSettings::CreateKey()->Name(), SettingsKeyName) << "creating again opens";
}

// The name is the parent's name, a backslash and the path as the caller wrote it. The lookup
// ignores case, so "C\\d" opens the key created as "c\\D", yet the new object's name keeps "C\\d"
// and does not take the stored spelling.
TEST_F(RegistryKeyTest, ASubKeyIsNamedAfterItsParentAndThePathAsPassed) {
    InterfacePtr<IRegKey> key = ApplicationSettings::RootKey()->CreateSubKey(u"A\\B");
    InterfacePtr<IRegKey> child = key->CreateSubKey(u"c\\D");
    EXPECT_EQ(child->Name(), u"HKEY_LOCAL_MACHINE\\A\\B\\c\\D");
    EXPECT_EQ(key->OpenSubKey(u"C\\d")->Name(), u"HKEY_LOCAL_MACHINE\\A\\B\\C\\d");
}

struct RootCase {
    const char* label;
    // A pointer to a member function, so that one loop can call the four root getters.
    InterfacePtr<IRegKey> (IRegistry::*root)();
    const WCHAR* name;
};

TEST_F(RegistryKeyTest, TheRegistryHandsOutTheSameRootKeysWhichOutliveIt) {
    const RootCase roots[] = {
        {"classes root", &IRegistry::ClassesRoot, u"HKEY_CLASSES_ROOT"},
        {"current user", &IRegistry::CurrentUser, u"HKEY_CURRENT_USER"},
        {"local machine", &IRegistry::LocalMachine, u"HKEY_LOCAL_MACHINE"},
        {"users", &IRegistry::Users, u"HKEY_USERS"},
    };
    for (const RootCase& root : roots) {
        SCOPED_TRACE(root.label);
        InterfacePtr<IRegistry> registry = MakeObject<RegistryImpl>();
        InterfacePtr<IRegKey> key = (registry.Get()->*root.root)();
        // Asking twice must give the same object, not just an equal one, hence the comparison of
        // the pointers.
        EXPECT_EQ(key.Get(), (registry.Get()->*root.root)().Get());
        // Gives up this test's reference to the registry; the key has to keep its name and still
        // create sub-keys afterwards.
        registry.Reset();
        EXPECT_EQ(key->Name(), root.name);
        EXPECT_EQ(key->CreateSubKey(u"Probe")->Name(), String(root.name) + u"\\Probe");
    }
}

TEST_F(RegistryKeyTest, CountsSubKeysAndValues) {
    InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
    EXPECT_EQ(key->SubKeyCount(), 0u);
    EXPECT_EQ(key->ValueCount(), 0u);
    key->CreateSubKey(u"One");
    // Creates two keys, but only "Two" is a direct child, so the count below rises by one and ends
    // at 2.
    key->CreateSubKey(u"Two\\Deeper");
    key->SetLong(u"a", 1);
    key->SetString(u"b", u"x");
    key->SetBoolean(u"c", true);
    EXPECT_EQ(key->SubKeyCount(), 2u);
    EXPECT_EQ(key->ValueCount(), 3u);
}

TEST_F(RegistryKeyTest, CloseTwiceDoesNothingTheSecondTime) {
    InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
    key->Close();
    key->Close();
    // The name is still available after closing, which the error messages for closed keys rely on.
    EXPECT_EQ(key->Name(), SettingsKeyName);
}

// Each operation on a closed key, with the message it fails with: the system's refusal of
// the null handle.
struct ClosedKeyCase {
    const char* label;
    // Takes the key as a parameter, since the key is created only when the test runs, long after
    // this table is built.
    std::function<void(IRegKey&)> operation;
    const WCHAR* message;
};

// GoogleTest finds this overload through the namespace of the type and would otherwise print the
// raw bytes of the struct.
void PrintTo(const ClosedKeyCase& c, std::ostream* out) {
    *out << c.label;
}

class ClosedKey : public SettingsRegistryTest,
                  public ::testing::WithParamInterface<ClosedKeyCase> {};

// Starts with the quote that closes the value or sub-key name. Adjacent literals are joined, so
// u"... \"v" UNDER_KEY INVALID_HANDLE forms one complete message.
#define UNDER_KEY u"\" under key \"HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad\" :\n"
#define INVALID_HANDLE u"The handle is invalid."

TEST_P(ClosedKey, FailsWithTheOperationsMessage) {
    InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
    // The key is created normally and then closed, so the failure comes from the closed handle and
    // not from a missing key.
    key->Close();
    EXPECT_TRUE(ThrowsMessage([&] { GetParam().operation(*key); }, GetParam().message));
}

// At namespace scope, so the SetGuid case can use it without a capture.
const GUID sampleGuid = MakeGuid("0F5B01A9-8F9E-4235-94BF-A8E8BC407C4E");

// One case per operation. The lambda at the end turns each label into part of the test name, so
// labels must be unique and consist of letters, digits or underscores. The wording differs between
// operations: the Boolean, long and unsigned long reads share "Cannot get value", while each write
// names its own type. The two enumerator getters fail with the bare "Registry error", without key
// or reason.
INSTANTIATE_TEST_SUITE_P(
    Operations, ClosedKey,
    ::testing::Values(
        ClosedKeyCase{
            "SubKeyCount", [](IRegKey& k) { k.SubKeyCount(); },
            u"Cannot retrive subkey count of registry key "
            u"\"HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad\" :\n" INVALID_HANDLE},
        ClosedKeyCase{
            "ValueCount", [](IRegKey& k) { k.ValueCount(); },
            u"Cannot retrive value count of registry key "
            u"\"HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad\" :\n" INVALID_HANDLE},
        ClosedKeyCase{"CreateSubKey", [](IRegKey& k) { k.CreateSubKey(u"s"); },
                      u"Cannot create subkey \"s" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"OpenSubKey", [](IRegKey& k) { k.OpenSubKey(u"s"); },
                      u"Cannot open subkey \"s" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"OpenSubKeyWritable", [](IRegKey& k) { k.OpenSubKey(u"s", true); },
                      u"Cannot open subkey \"s" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"DeleteValue", [](IRegKey& k) { k.DeleteValue(u"v"); },
                      u"Cannot delete value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"GetString", [](IRegKey& k) { k.GetString(u"v"); },
                      u"Cannot get string value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"GetBoolean", [](IRegKey& k) { k.GetBoolean(u"v"); },
                      u"Cannot get value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"GetLong", [](IRegKey& k) { k.GetLong(u"v"); },
                      u"Cannot get value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"GetUnsignedLong", [](IRegKey& k) { k.GetUnsignedLong(u"v"); },
                      u"Cannot get value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"GetGuid",
                      [](IRegKey& k) {
                          // GetGuid writes into a variable of the caller, so this case needs a
                          // body of its own. Its message also differs from the others: on a closed
                          // key it reports that the value is not a string, not that the handle is
                          // invalid.
                          GUID guid{};
                          k.GetGuid(u"v", guid);
                      },
                      u"Cannot get GUID value \"v" UNDER_KEY u"Registry value is not string."},
        ClosedKeyCase{"GetBinary", [](IRegKey& k) { k.GetBinary(u"v"); },
                      u"Cannot get data value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"SetString", [](IRegKey& k) { k.SetString(u"v", u"x"); },
                      u"Cannot set string value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"SetBoolean", [](IRegKey& k) { k.SetBoolean(u"v", true); },
                      u"Cannot set boolean value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"SetLong", [](IRegKey& k) { k.SetLong(u"v", -1); },
                      u"Cannot set long value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"SetUnsignedLong", [](IRegKey& k) { k.SetUnsignedLong(u"v", 1); },
                      u"Cannot set unsigned long value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"SetGuid", [](IRegKey& k) { k.SetGuid(u"v", sampleGuid); },
                      u"Cannot set guid value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"SetBinary", [](IRegKey& k) { k.SetBinary(u"v", Array<BYTE>(2)); },
                      u"Cannot set binary value \"v" UNDER_KEY INVALID_HANDLE},
        ClosedKeyCase{"GetSubKeyNames", [](IRegKey& k) { k.GetSubKeyNames(); }, u"Registry error"},
        ClosedKeyCase{"GetValueNames", [](IRegKey& k) { k.GetValueNames(); }, u"Registry error"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(RegistryKeyTest, AFailedOperationLeavesTheKeyOpenAndUsable) {
    // Two different failures follow on the same key object, and then a write and a read that must
    // still work.
    InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
    EXPECT_TRUE(ThrowsMessage(
        [&] { key->DeleteValue(u"nothing"); },
        u"Cannot delete value \"nothing" UNDER_KEY u"The system cannot find the file specified."));
    // The path holds two backslashes in a row, which leaves an empty name between them. The system
    // refuses it, and the message repeats the path unchanged.
    EXPECT_TRUE(ThrowsMessage(
        [&] { key->CreateSubKey(u"a\\\\b"); },
        u"Cannot create subkey "
        u"\"a\\\\b" UNDER_KEY u"The filename, directory name, or volume label syntax is "
        u"incorrect."));
    key->SetLong(u"after", 5);
    EXPECT_EQ(key->GetLong(u"after"), 5);
}

TEST_F(RegistryKeyTest, DeleteValueRemovesOnlyThatValue) {
    InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
    key->SetLong(u"gone", 1);
    key->SetLong(u"kept", 2);
    key->DeleteValue(u"gone");
    // The count shows that one value went, and the read below shows that it was the right one.
    EXPECT_EQ(key->ValueCount(), 1u);
    EXPECT_EQ(key->GetLong(u"kept"), 2);
}

} // namespace
