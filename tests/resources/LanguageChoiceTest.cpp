// Which module a new resource manager chooses from "LangID", the device language and the
// modules installed, and what it leaves loaded.
#include "tests/resources/LanguageFolder.h"

#include <optional>
#include <ostream>
#include <sys/stat.h>

namespace resourcestesting {
namespace {

// None leaves the folder beside the executable empty, so the executable itself is the one possible
// answer; All stands for what InstallAll puts there.
enum class Modules { None, All };

// One row of the table below. The fields from `chosenId` on are expectations, the ones before it
// are the surroundings the test builds before it reloads the manager.
struct ChoiceCase {
    const char* name;
    Modules installed;
    std::optional<std::u16string> stored; // "LangID", if any
    const char* deviceLocale;
    const WCHAR* chosenId;   // string 6 of the chosen module
    const WCHAR* startLabel; // string 40077 as the manager gives it
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the sentence in `name` instead of the raw bytes of the struct.
void PrintTo(const ChoiceCase& c, std::ostream* out) {
    *out << c.name;
}

class LanguageChoice : public LanguageFolder, public ::testing::WithParamInterface<ChoiceCase> {
protected:
    // Every test module, and ahead of them in the search order files that cannot be loaded:
    // garbage, an empty file, a folder, a truncated copy of the second German module and a
    // pipe, which nobody ever writes to.
    void InstallAll() const {
        // The two German modules carry the same id, which sets up the case where the first of them
        // has to win.
        Install({file::French, file::German, file::SecondGerman, file::Foreign, file::LowerCaseId,
                 file::WithoutId, file::PathInId});
        InstallBytes("Pacelot_0000.dll", std::string(4096, '\x5A'));
        // Cut at 700 bytes, the copy starts like a real module and then ends early, so a check of
        // its first bytes is not enough to reject it.
        InstallBytes("Pacelot_0001.dll",
                     platform::testing::ReadText(TestModule(file::SecondGerman)).substr(0, 700));
        InstallBytes("Pacelot_0002.dll", "");
        std::filesystem::create_directory(folder_ / "Pacelot_0003.dll");
        // Opening a pipe for reading normally blocks until a writer appears, so a search that
        // simply opened each name would hang here instead of failing. A failed assertion leaves
        // InstallAll but not the test that called it.
        ASSERT_EQ(::mkfifo((folder_ / "Pacelot_0004.dll").c_str(), 0600), 0);
    }
};

TEST_P(LanguageChoice, ChoosesTheModuleAndRestoresTheExecutableWhenReleased) {
    const ChoiceCase& c = GetParam();
    // The fixture has already set LC_ALL to "C". This local replaces that value for the test body
    // and is destroyed before the fixture's own member. It has to stand before Reload, which picks
    // the language.
    ScopedEnvironment device{{"LC_ALL", c.deviceLocale}};
    if (c.installed == Modules::All) {
        InstallAll();
    }
    // An absent value and an empty one are separate cases: nullopt leaves "LangID" unwritten,
    // while u"" is stored as an empty string.
    if (c.stored) {
        StoreLanguage(c.stored->c_str());
    }

    InterfacePtr<ResourceManager> manager = ResourceManager::Reload();

    EXPECT_EQ(ChosenId(), c.chosenId);
    EXPECT_EQ(ResourceManager::GetString(40077), c.startLabel);
    EXPECT_EQ(ResourceManager::ApplicationModule(), GetModuleHandleW(nullptr));
    EXPECT_EQ(ProcessResourceModule::Get(), ResourceManager::ResourceModule());
    // Both German modules answer 0407, so the id alone does not tell which was chosen; that the
    // second is not loaded does. The others may be opened during the search but must not stay
    // loaded.
    for (const char* passedOver :
         {file::SecondGerman, file::Foreign, file::WithoutId, file::PathInId}) {
        EXPECT_FALSE(IsLoaded(passedOver)) << passedOver;
    }

    // Two references keep the manager alive, this one and the one ResourceManager holds itself.
    // Both have to go before the module can be unloaded and the executable put back.
    manager.Reset();
    ResourceManager::ReleaseCurrent();
    EXPECT_EQ(ProcessResourceModule::Get(), GetModuleHandleW(nullptr));
    for (const char* name : {file::French, file::German, file::LowerCaseId}) {
        EXPECT_FALSE(IsLoaded(name)) << name;
    }
}

// The rows fix the order of the choice: stored id, device language, executable. With 0410 stored,
// a "C" device ends at the executable, while "de_DE.UTF-8" ends at 0407. Ids match without regard
// to case, but ChosenId gives the module's own spelling, so a stored 0C0A is answered with 0c0a.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(ChoiceCase{"nothing installed or stored, French device: the executable",
                                 Modules::None, std::nullopt, "fr_FR.UTF-8", u"0409", u"Start"},
                      ChoiceCase{"stored French but not installed: the executable", Modules::None,
                                 u"040C", "C", u"0409", u"Start"},
                      ChoiceCase{"stored id in lower case", Modules::All, u"040c", "C", u"040C",
                                 u"Démarrer"},
                      ChoiceCase{"stored English names the executable", Modules::All, u"0409",
                                 "fr_FR", u"0409", u"Start"},
                      ChoiceCase{"another product's module is passed over", Modules::All, u"0410",
                                 "C", u"0409", u"Start"},
                      ChoiceCase{"stored id not installed: the device language", Modules::All,
                                 u"0410", "de_DE.UTF-8", u"0407", u"Starten"},
                      ChoiceCase{"two modules with one id: the first wins", Modules::All, u"0407",
                                 "C", u"0407", u"Starten"},
                      ChoiceCase{"module's own id and name in lower case", Modules::All, u"0C0A",
                                 "C", u"0c0a", u"Iniciar"},
                      ChoiceCase{"module without an id is passed over", Modules::All, u"0413",
                                 "nl_NL", u"0409", u"Start"},
                      ChoiceCase{"nothing stored: the device language", Modules::All, std::nullopt,
                                 "fr_FR.UTF-8", u"040C", u"Démarrer"},
                      ChoiceCase{"nothing stored, English device: the executable", Modules::All,
                                 std::nullopt, "C", u"0409", u"Start"},
                      ChoiceCase{"empty stored id: the device language", Modules::All, u"", "de_DE",
                                 u"0407", u"Starten"},
                      ChoiceCase{"stored id that is no language", Modules::All, u"Pacelot", "C",
                                 u"0409", u"Start"},
                      ChoiceCase{"module whose id is a path is passed over", Modules::All,
                                 u"0416/../../../../tmp/x", "pt_BR", u"0409", u"Start"}),
    [](const ::testing::TestParamInfo<ChoiceCase>& info) {
        // GoogleTest does not accept the spaces and punctuation of `name` in a test name, so the
        // index is used. A row inserted in the middle therefore renumbers the tests after it.
        return "Case" + std::to_string(info.index);
    });

TEST(LanguageId, IsFourHexadecimalDigitsAndNothingElse) {
    for (const WCHAR* id : {u"0409", u"040C", u"0c0a", u"FFFF"}) {
        EXPECT_TRUE(resources::IsLanguageId(id)) << testing::PrintToString(std::u16string(id));
    }
    // Several of these have the right length and fail on content, such as "0x40" and " 409", which
    // a lenient number parser would accept. The last is a single character, U+0416, because a
    // hexadecimal escape takes in the hex digits that follow it.
    for (const WCHAR* id :
         {u"", u"409", u"04090", u"040G", u"0x40", u" 409", u"0416/../x", u"04\1", u"\x00416"}) {
        EXPECT_FALSE(resources::IsLanguageId(id)) << testing::PrintToString(std::u16string(id));
    }
}

TEST_F(LanguageFolder, StoredValueOfAnotherTypeFallsBackToTheDeviceLanguage) {
    ScopedEnvironment device{{"LC_ALL", "de_DE"}};
    Install({file::German});
    // Written as a number where the other tests store a string. It must count as no stored
    // language, which leaves de_DE to lead to 0407.
    ApplicationSettings::CreateKey()->SetLong(u"LangID", 0x040C);

    ResourceManager::Reload();

    EXPECT_EQ(ChosenId(), u"0407");
}

TEST_F(LanguageFolder, ChangingLanguageUnloadsTheOldModuleFirst) {
    Install({file::French, file::German});
    StoreLanguage(u"040C");
    ResourceManager::Reload();
    // Kept for the comparison further down; after the next Reload the module behind this handle is
    // gone, so it must not be used for loading.
    HINSTANCE french = ResourceManager::ResourceModule();
    ASSERT_TRUE(IsLoaded(file::French));

    StoreLanguage(u"0407");
    ResourceManager::Reload();
    // Nothing released the old manager explicitly, so Reload itself has to let go of the French
    // module.
    EXPECT_FALSE(IsLoaded(file::French));
    EXPECT_EQ(ChosenId(), u"0407");
    EXPECT_EQ(ProcessResourceModule::Get(), ResourceManager::ResourceModule());
    // The new manager's fallback is the executable, not the module it replaced.
    EXPECT_EQ(ResourceManager::ApplicationModule(), GetModuleHandleW(nullptr));
    EXPECT_NE(ResourceManager::ResourceModule(), french);

    // 0409 is the executable's own id, so this switch leaves no language module loaded.
    StoreLanguage(u"0409");
    ResourceManager::Reload();
    EXPECT_FALSE(IsLoaded(file::German));
    EXPECT_EQ(ResourceManager::ResourceModule(), GetModuleHandleW(nullptr));
    EXPECT_EQ(ProcessResourceModule::Get(), GetModuleHandleW(nullptr));
}

TEST_F(LanguageFolder, TheCurrentManagerOutlivesTheReferenceReloadGives) {
    Install({file::French});
    StoreLanguage(u"040C");
    // Gives up the caller's reference at once. The module must stay, because ResourceManager keeps
    // a reference of its own until ReleaseCurrent or the next Reload.
    ResourceManager::Reload().Reset();

    EXPECT_TRUE(IsLoaded(file::French));
    EXPECT_EQ(ResourceManager::GetString(40077), u"Démarrer");
}

TEST_F(LanguageFolder, FindLanguageModuleAnswersTheExecutableForItsOwnId) {
    Install({file::French});
    HINSTANCE executable = GetModuleHandleW(nullptr);
    EXPECT_EQ(ResourceManager::FindLanguageModule(executable, u"0409"), executable);
    EXPECT_EQ(ResourceManager::FindLanguageModule(executable, u"0407"), nullptr);

    // No manager is involved here: the handle belongs to the caller. One FreeLibrary must be
    // enough to unload the module, which shows that the search left no extra load behind.
    HINSTANCE french = ResourceManager::FindLanguageModule(executable, u"040C");
    ASSERT_NE(french, nullptr);
    EXPECT_EQ(String::LoadResource(french, 5), u"Français");
    FreeLibrary(french);
    EXPECT_FALSE(IsLoaded(file::French));
}

TEST_F(LanguageFolder, NoFolderBesideTheExecutableFindsNothing) {
    // Replaces the path the fixture set. The folder "missing" is not created, so the search meets
    // a directory that does not exist and must end at the executable without failing.
    platform::module::OverrideExecutablePath(Utf16((folder_ / "missing" / "pacelot").string()));
    StoreLanguage(u"040C");
    ResourceManager::Reload();
    EXPECT_EQ(ChosenId(), u"0409");
}

} // namespace
} // namespace resourcestesting
