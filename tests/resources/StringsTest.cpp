// Strings by number: the chosen module first, the executable for what it lacks.
#include "tests/resources/LanguageFolder.h"

namespace resourcestesting {
namespace {

struct StringCase {
    UINT id;
    bool applicationOnly;
    const WCHAR* text;
};

TEST_F(LanguageFolder, StringsComeFromTheModuleThenTheExecutable) {
    Install({file::French});
    StoreLanguage(u"040C");
    ResourceManager::Reload();

    const StringCase cases[] = {
        {40077, false, u"Démarrer"}, // translated
        {40080, false, u"Stop"},     // left out of the translation
        {6, false, u"040C"},         // the module's id
        {6, true, u"0409"},          // the executable's whatever the language
        {40077, true, u"Start"},
        {12345, false, u"String not found!"}, // nowhere
        {12345, true, u"String not found!"},
        {0, false, u"String not found!"},
    };
    for (const StringCase& c : cases) {
        EXPECT_EQ(ResourceManager::GetString(c.id, c.applicationOnly), c.text)
            << c.id << (c.applicationOnly ? " (application only)" : "");
    }
}

TEST_F(LanguageFolder, StringsBeforeAnyManagerComeFromTheExecutable) {
    EXPECT_EQ(ResourceManager::GetString(40077), u"Start");
    EXPECT_EQ(ResourceManager::GetString(6), u"0409");
    EXPECT_EQ(ResourceManager::GetString(12345), u"String not found!");
}

TEST_F(LanguageFolder, ApplicationDirectoryUsesBackslashesWithoutATrailingOne) {
    const struct {
        const char16_t* executable;
        const WCHAR* directory;
    } cases[] = {
        {u"/opt/pace lot/bin/pacelot", u"\\opt\\pace lot\\bin"},
        {u"/pacelot", u""},
    };
    for (const auto& c : cases) {
        platform::module::OverrideExecutablePath(c.executable);
        EXPECT_EQ(ResourceManager::ApplicationDirectory(), c.directory);
    }
}

} // namespace
} // namespace resourcestesting
