// The language dialog: the list of installed languages, the stored choice selected, and
// what Ok, Cancel, Escape and Enter (the action key) do with "LangID".
#include "tests/shell/dialogs/SkinDialogFixture.h"

#include "shell/dialogs/OpenDialogList.h"
#include "shell/dialogs/language/LanguageDialog.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace dialogtesting {
namespace {

// The four hexadecimal digits in a module's name are its Windows language identifier, 040C for
// French and 0407 for German.
constexpr const char* French = "Pacelot_040C.dll";
constexpr const char* German = "Pacelot_0407.dll";
// This and the two names below are copied from the test modules folder, not from the shipped
// application, and the dialog has to leave them out of its list.
constexpr const char* Foreign = "PacelotCronometro.dll";
constexpr const char* Nameless = "Pacelot_0413.dll";
constexpr const char* PathInId = "Pacelot_0416.dll";

using Rows = std::vector<std::u16string>;

class LanguageDialogTest : public SkinDialogFixture {
protected:
    // Points the program at a folder that starts out empty, so a test lists just the modules it
    // installs. The executable named here need not exist, as its path merely tells where to
    // search. The base fixture's destructor clears the override.
    LanguageDialogTest() {
        platform::module::OverrideExecutablePath(Utf16((appFolder_ / "pacelot").string()));
    }

    // Copies shipped language modules into the test's application folder.
    void InstallShipped(std::initializer_list<const char*> names) const {
        // Needs PACELOT_APP_DIR to be set, because its value is used unchecked. copy_file throws
        // if the target exists, so a test can install each module once.
        for (const char* name : names) {
            std::filesystem::copy_file(std::filesystem::path(std::getenv("PACELOT_APP_DIR")) / name,
                                       appFolder_ / name);
        }
    }
    // PACELOT_TEST_MODULES is a macro fixed when the tests are built, unlike the application
    // folder, which comes from the environment at run time.
    void InstallTestModule(const char* name) const {
        std::filesystem::copy_file(std::filesystem::path(PACELOT_TEST_MODULES) / name,
                                   appFolder_ / name);
    }
    void InstallBytes(const char* name, const std::string& bytes) const {
        platform::testing::WriteText(appFolder_ / name, bytes);
    }

    // The fallback (none) cannot be a language id, so it tells a missing value from a stored one;
    // a missing value comes back as nullopt.
    static std::optional<std::u16string> StoredLanguage() {
        String stored = ApplicationSettings::ReadString(u"LangID", u"(none)");
        if (stored == u"(none)") {
            return std::nullopt;
        }
        return std::u16string(stored.GetBuffer(), stored.Length());
    }

    // Meant for use inside a script step, while the dialog is open. Otherwise the window is null
    // and the messages sent to it return nothing useful.
    static HWND List() { return GetDlgItem(GetTopDialogWindow(), IDC_LANGUAGE_LIST); }
    static Rows ListRows() {
        Rows rows;
        auto count = SendMessageW(List(), LB_GETCOUNT, 0, 0);
        for (LRESULT row = 0; row < count; ++row) {
            WCHAR text[64] = {};
            SendMessageW(List(), LB_GETTEXT, static_cast<WPARAM>(row),
                         reinterpret_cast<LPARAM>(text));
            rows.emplace_back(text);
        }
        return rows;
    }
    static LRESULT Selected() { return SendMessageW(List(), LB_GETCURSEL, 0, 0); }

    // Kept apart from folder_, which holds the settings file, so that the search for modules sees
    // nothing but modules.
    platform::testing::TempFolder appFolder_;
};

// English is built into the program and needs no module, so it is row 0 even in an empty folder.
// Ok writes 0409 although nothing was stored and the selection was not touched.
TEST_F(LanguageDialogTest, WithoutModulesListsEnglishAloneAndOkStoresItsId) {
    CLanguageDialog dialog;
    script
        .Call([&] {
            EXPECT_EQ(ListRows(), Rows{u"English"});
            EXPECT_EQ(Selected(), 0);
            EXPECT_EQ(GetFocus(), List());
            EXPECT_EQ(SoftKey(0), u"Ok");
            EXPECT_EQ(SoftKey(1), u"Cancel");
        })
        .Press(VK_F1);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
    EXPECT_EQ(StoredLanguage(), u"0409");
}

TEST_F(LanguageDialogTest, SelectsTheStoredLanguageWhateverItsCase) {
    InstallShipped({French, German});
    // The stored id is in lower case while the module has 040C. The right row must still be found,
    // and Ok then replaces the value with the module's spelling.
    StoreLanguage(u"040c");
    CLanguageDialog dialog;
    script
        .Call([&] {
            Rows rows = ListRows();
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[0], u"English");
            // English must come first, but the order of the two modules is left open, so either
            // one passes. That is why the test looks up the selected row by its text and not by a
            // fixed number.
            EXPECT_EQ(Rows(rows.begin() + 1, rows.end()) == (Rows{u"Français", u"Deutsch"}) ||
                          Rows(rows.begin() + 1, rows.end()) == (Rows{u"Deutsch", u"Français"}),
                      true);
            // Stops the step before the selection is used as an index: LB_ERR is -1 and would turn
            // into a huge one.
            ASSERT_GE(Selected(), 1);
            EXPECT_EQ(rows[static_cast<std::size_t>(Selected())], u"Français");
        })
        .Press(VK_F1);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
    EXPECT_EQ(StoredLanguage(), u"040C") << "the module's own id";
    // GetModuleHandleW finds a module only while it is loaded, so null after DoModal shows that
    // the list released what it had opened.
    EXPECT_FALSE(GetModuleHandleW(u"Pacelot_040C.dll")) << "the list's modules are unloaded";
    EXPECT_FALSE(GetModuleHandleW(u"Pacelot_0407.dll"));
}

TEST_F(LanguageDialogTest, OkOnTheStoredRowStoresTheSameValue) {
    InstallShipped({German});
    StoreLanguage(u"0407");
    CLanguageDialog dialog;
    // German is the only module installed, so it is row 1, right after the built-in English.
    script.Call([&] { EXPECT_EQ(Selected(), 1); }).Press(VK_F1);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
    EXPECT_EQ(StoredLanguage(), u"0407");
}

// Nothing stored, the interface in German (the desktop's language): Ok on the untouched list
// keeps German rather than switching to English.
TEST_F(LanguageDialogTest, WithoutAStoredChoiceTheLanguageShownIsSelected) {
    InstallShipped({French, German});
    StoreLanguage(u"0407");
    // Reload has to run while 0407 is still stored. Deleting the value afterwards leaves the
    // interface in German with no stored choice, which is the state under test.
    ResourceManager::Reload();
    ApplicationSettings::CreateKey()->DeleteValue(u"LangID");
    CLanguageDialog dialog;
    script
        .Call([&] {
            ASSERT_EQ(ListRows().size(), 3u);
            EXPECT_EQ(ListRows()[static_cast<std::size_t>(Selected())], u"Deutsch");
        })
        .Press(VK_F1);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
    EXPECT_EQ(StoredLanguage(), u"0407");
}

TEST_F(LanguageDialogTest, TheSpinBoxChoosesWhatOkStores) {
    InstallShipped({German});
    CLanguageDialog dialog;
    // With nothing stored the list starts on English at row 0, and one press of Right moves it to
    // German at row 1.
    script.Press(VK_RIGHT).Call([&] { EXPECT_EQ(Selected(), 1); }).Press(VK_F1);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
    EXPECT_EQ(StoredLanguage(), u"0407");
}

TEST_F(LanguageDialogTest, CancelStoresNothingEvenAfterTheSelectionMoved) {
    InstallShipped({German});
    // First with no stored choice, then with one.
    for (std::optional<std::u16string> stored :
         {std::optional<std::u16string>(), std::optional<std::u16string>(u"0409")}) {
        if (stored) {
            StoreLanguage(stored->c_str());
        }
        CLanguageDialog dialog;
        script.Press(VK_RIGHT).Press(VK_F2);
        EXPECT_EQ(dialog.DoModal(owner), IDCANCEL);
        // In the first pass both sides are nullopt, so even writing the default English would fail
        // the test.
        EXPECT_EQ(StoredLanguage(), stored);
    }
}

TEST_F(LanguageDialogTest, EnterConfirmsTheChoiceAsOkDoes) {
    InstallShipped({German});
    CLanguageDialog dialog;
    // Right comes first so that Enter has to store German; had it confirmed the initial row, the
    // result would be 0409.
    script.Press(VK_RIGHT).Press(VK_RETURN);
    EXPECT_EQ(dialog.DoModal(owner), IDOK);
    EXPECT_EQ(StoredLanguage(), u"0407");
}

// The desktop's Escape cancels; Backspace stays the handheld's Back key, which the list
// does not take, so the dialog stays.
TEST_F(LanguageDialogTest, EscapeCancelsAndBackspaceLeavesTheDialogOpen) {
    InstallShipped({German});
    CLanguageDialog dialog;
    // The selection is moved away from the start, so that an Escape that stored the choice would
    // show up as 0407.
    script.Press(VK_RIGHT)
        .Press(VK_BACK)
        .Call([&] { EXPECT_NE(GetTopDialogWindow(), nullptr); })
        .Press(VK_DESKTOP_ESCAPE);
    EXPECT_EQ(dialog.DoModal(owner), IDCANCEL);
    EXPECT_EQ(StoredLanguage(), std::nullopt);
}

// Six modules are installed and one is usable. The two files written as bytes are no libraries at
// all: one merely begins with the letters MZ and the other is empty.
TEST_F(LanguageDialogTest, PassesOverDamagedForeignAndIncompleteModules) {
    InstallShipped({French});
    InstallTestModule(Foreign);
    InstallTestModule(Nameless);
    InstallTestModule(PathInId);
    InstallBytes("Pacelot_0410.dll", "MZ not really a library");
    InstallBytes("Pacelot_0411.dll", "");
    // This id belongs to the damaged file, so the stored choice matches no row and the selection
    // has to fall back to English at row 0.
    StoreLanguage(u"0410");
    CLanguageDialog dialog;
    script
        .Call([&] {
            EXPECT_EQ(ListRows(), (Rows{u"English", u"Français"}));
            EXPECT_EQ(Selected(), 0) << "no listed language is the stored one";
        })
        .Press(VK_F2);
    EXPECT_EQ(dialog.DoModal(owner), IDCANCEL);
    // Modules that were opened and then rejected must be unloaded as well, not just the listed
    // French one.
    for (const char* name : {French, Foreign, Nameless, PathInId}) {
        EXPECT_FALSE(GetModuleHandleW(Utf16(name).c_str())) << name;
    }
}

// One shipped language with the title expected from its template. The name also ends up in the
// test's name and in the screenshot's.
struct Translation {
    const WCHAR* languageId;
    const char* name;
    const WCHAR* title;
};

// Derives from the plain fixture and not from LanguageDialogTest, because UseLanguage points the
// program at the shipped folder and no temporary one is wanted.
class LanguageTranslationTest : public SkinDialogFixture,
                                public ::testing::WithParamInterface<Translation> {};

// The shipped application folder, in each of its languages.
TEST_P(LanguageTranslationTest, ShowsTheTemplateOfTheChosenLanguage) {
    // Stores the language and reloads the resources before the dialog runs, so that the title
    // comes from that language's template.
    UseLanguage(GetParam().languageId);
    CLanguageDialog dialog;
    script
        .Call([&] {
            HWND title = GetDlgItem(GetTopDialogWindow(), IDC_LANGUAGE_TITLE);
            EXPECT_EQ(CTextLabel::FromWindow(title)->Text(), GetParam().title);
            SaveScreenshot(std::string("language-") + GetParam().name);
        })
        .Press(VK_F2);
    EXPECT_EQ(dialog.DoModal(owner), IDCANCEL);
}

// Each title differs from the other two, so a fall back to the wrong language cannot pass
// unnoticed.
INSTANTIATE_TEST_SUITE_P(Languages, LanguageTranslationTest,
                         ::testing::Values(Translation{u"0409", "English", u"Select language"},
                                           Translation{u"040C", "French", u"Choisir la langue"},
                                           Translation{u"0407", "German", u"Sprache wählen"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dialogtesting
