// Strings by number: the chosen module first, the executable for what it lacks.
#include "tests/resources/LanguageFolder.h"

namespace resourcestesting {
namespace {

// A string number, the modules to search, and the text expected from that search.
struct StringCase {
    UINT id;
    ResourceManager::Modules modules;
    const WCHAR* text;
};

TEST_F(LanguageFolder, StringsComeFromTheModuleThenTheExecutable) {
    Install({file::French});
    StoreLanguage(u"040C");
    ResourceManager::Reload();

    constexpr auto first = ResourceManager::Modules::ResourceFirst;
    constexpr auto application = ResourceManager::Modules::ApplicationOnly;
    // Number 6 is the clearest pair: the same id gives 040C or 0409 depending on the search. An
    // unknown number, 0 included, gives a fixed visible text and not an empty string.
    const StringCase cases[] = {
        {40077, first, u"Démarrer"}, // translated
        {40080, first, u"Stop"},     // left out of the translation
        {6, first, u"040C"},         // the module's id
        {6, application, u"0409"},   // the executable's whatever the language
        {40077, application, u"Start"},
        {12345, first, u"String not found!"}, // nowhere
        {12345, application, u"String not found!"},
        {0, first, u"String not found!"},
    };
    for (const StringCase& c : cases) {
        EXPECT_EQ(ResourceManager::GetString(c.id, c.modules), c.text)
            << c.id << (c.modules == application ? " (application only)" : "");
    }
}

TEST_F(LanguageFolder, StringsBeforeAnyManagerComeFromTheExecutable) {
    // The fixture's SetUp creates no manager and its TearDown drops the current one, so GetString
    // has to work here without any.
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
    // The file name goes together with the slash before it, and the remaining slashes turn into
    // backslashes. For "/pacelot" that leaves an empty string, not a lone backslash. TearDown
    // restores the real path.
    for (const auto& c : cases) {
        platform::module::OverrideExecutablePath(c.executable);
        EXPECT_EQ(ResourceManager::ApplicationDirectory(), c.directory);
    }
}

} // namespace
} // namespace resourcestesting
