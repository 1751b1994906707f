/*
 * Checks that reading a setting falls back to the caller's default when the registry file is
 * damaged or a value is missing or of the wrong type, and that new settings can still be stored.
 * The fixture gives each test its own file through PACELOT_REGISTRY. A test either writes the
 * file's text itself or lets CreateKey make the key, and then reads back through
 * ApplicationSettings. The last test points the variable at a path that cannot exist, to see the
 * error of a refused write.
 */
#include "tests/system/SettingsRegistry.h"

using systemtesting::SettingsRegistryTest;
using testsupport::ThrowsMessage;

namespace {

constexpr const WCHAR* OpenMessage =
    u"Cannot open subkey \"Software\\Quarnix\\PacelotSquad\" under key \"HKEY_LOCAL_MACHINE\" "
    u":\nThe system cannot find the file specified.";

// A settings file that held good values before it was damaged.
constexpr const char* GoodStart =
    "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quarnix\\PacelotSquad]\n"
    "\"OptionAge\"=dword:0000002a\n";

struct DamageCase {
    const char* label;
    // A std::string, so that a case can hold a NUL byte; the Garbage case begins with one.
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints the label in place of the raw
// text.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.label;
}

class DamagedRegistry : public SettingsRegistryTest,
                        public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedRegistry, ReadsAsNoSettingsAndTakesNewOnes) {
    WriteRegistryFile(GetParam().text);
    // In several cases the file still holds an intact OptionAge of 0x2a = 42 ahead of the damage.
    // Getting 30 shows that the whole file is dropped, not just the broken line.
    EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", 30), 30);
    EXPECT_EQ(ApplicationSettings::ReadString(u"LangID", u"0409"), u"0409");
    EXPECT_TRUE(ApplicationSettings::ReadBoolean(u"OptionIsMan", true));
    EXPECT_TRUE(ThrowsMessage([] { ApplicationSettings::OpenKey(); }, OpenMessage));

    // 44 differs from both the damaged file's 42 and the default 30, so only the new value can
    // satisfy the read.
    ApplicationSettings::CreateKey()->SetLong(u"OptionAge", 44);
    EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", 30), 44);
}

// substr(10) cuts exactly "REGEDIT4" and its two newlines. DwordNotHex ends in the letter O, not a
// zero. Garbage passes its length, 11, because the leading NUL would otherwise end the string at
// once.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedRegistry,
    ::testing::Values(
        DamageCase{"CutInAString", std::string(GoodStart) + "\"LangID\"=\"04"},
        DamageCase{"CutInASection", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\Software\\Quar"},
        DamageCase{"NoHeader", std::string(GoodStart).substr(10)},
        DamageCase{"DwordNotHex", std::string(GoodStart) + "\"OptionWeight\"=dword:7O\n"},
        DamageCase{"Garbage", std::string("\x00\xFF\xFE\x01garbage", 11)}, DamageCase{"Empty", ""}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(SettingsRegistryTest, AValueOfTheWrongTypeKeepsOnlyItsOwnDefault) {
    WriteRegistryFile(std::string(GoodStart) + "\"OptionWeight\"=\"heavy\"\n"
                                               "\"LangID\"=dword:0000040c\n"
                                               "\"OptionIsMan\"=hex:00,00,00,00\n"
                                               "\"ShowMode\"=dword:00000002\n");
    EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionWeight", 70), 70);
    EXPECT_EQ(ApplicationSettings::ReadString(u"LangID", u"0409"), u"0409");
    // Four zero bytes would read as false if the type were ignored, so true can only be the
    // default.
    EXPECT_TRUE(ApplicationSettings::ReadBoolean(u"OptionIsMan", true));
    EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", 30), 42);
    EXPECT_EQ(ApplicationSettings::ReadLong(u"ShowMode", 0), 2);
}

TEST_F(SettingsRegistryTest, ReadingKeepsTheDefaultOfAMissingValue) {
    ApplicationSettings::CreateKey()->SetString(u"OptionName", u"Lane");
    EXPECT_EQ(ApplicationSettings::ReadString(u"OptionName", u"Name"), u"Lane");
    EXPECT_EQ(ApplicationSettings::ReadString(u"LangID", u"0409"), u"0409");
    EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", -5), -5);
}

// The registry file cannot be written where a plain file stands in the way of its folder.
TEST_F(SettingsRegistryTest, ARefusedWriteNamesThePathAndTheSystemsReason) {
    platform::testing::WriteText(folder_ / "plain", "in the way");
    // "plain" is a file, so nothing can be created beneath it.
    UseFile(folder_ / "plain" / "registry.reg");
    EXPECT_TRUE(
        ThrowsMessage([] { ApplicationSettings::CreateKey(); },
                      u"Cannot create subkey \"Software\\Quarnix\\PacelotSquad\" under "
                      u"key \"HKEY_LOCAL_MACHINE\" :\nThe system cannot find the path specified."));
    EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", 30), 30);
}

} // namespace
