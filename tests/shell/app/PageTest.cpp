/*
 * Drives the whole program with queued keys and commands and checks what a page shows and what
 * reaches the settings: splits, energy counter, captions, language, parameters and help. Settings
 * that the program reads at its start are written before Run(). Checks on windows go into Call
 * steps, which Run() plays between the keys, since the frame exists only then. Values carried from
 * one step to a later one, such as a count of menu builds or beeps, sit behind shared pointers
 * that the steps copy.
 */
#include "ProgramFixture.h"

#include "platform/shelllib/ShellState.h"
#include "res/resource.h"
#include "shell/dialogs/OpenDialogList.h"
#include "system/ApplicationSettings.h"

#include <filesystem>
#include <fstream>

namespace {

using Row = shell::TreeListRowState;
using RowList = std::vector<Row>;

class PageTest : public ProgramFixture {};

TEST_F(PageTest, EachRunOpensASeriesOfSplits) {
    // The splits fall at 1500, 2500 and 2750 ms. The second column shows the time of the run and
    // the third the distance to the split before, 1000 and then 250 ms; the first split has none.
    script.Press('1').Advance(1500).Press('3').Advance(1000).Press('3').Advance(250).Press('3');
    script.Call([] {
        EXPECT_EQ(Rows(0), (RowList{{0, {u"+T1", u"", u""}, true},
                                    {1, {u"S1", u"00:01:50", u""}, false},
                                    {1, {u"S2", u"00:02:50", u"00:01:00"}, false},
                                    {1, {u"S3", u"00:02:75", u"00:00:25"}, false}}));
    });
    // Stopping ends the series. The next start opens T2, where both the numbering and the time
    // begin again: S1 at 500 ms, not at 3250.
    script.Press('2').Press('1').Advance(500).Press('3').Call([] {
        RowList rows = Rows(0);
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(rows[4], (Row{0, {u"+T2", u"", u""}, true}));
        EXPECT_EQ(rows[5], (Row{1, {u"S1", u"00:00:50", u""}, false}));
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(PageTest, DefaultProfileSpendsEnergyPerMinute) {
    script.Call([] { EXPECT_EQ(CounterText(0), u"0 Cal"); });
    script.Press('1').Advance(60000).Call([] { EXPECT_EQ(CounterText(0), u"14308 Cal"); });
    EXPECT_EQ(Run(), 0);
}

TEST_F(PageTest, UnitsCycleAndAreStored) {
    struct Step {
        LONG mode;
        const char16_t* shown;
    };
    // The counter shows the energy of 2 s of running in each unit in turn.
    script.Press('1').Advance(2000).Press('2');
    // A new page starts with mode 0, so four presses go through 1, 2 and 3 and back to 0. Amounts
    // are cut, not rounded: 1991 J shows as 1 kJ, and 476 Cal as 0 kCal.
    for (Step step :
         {Step{1, u"0 kCal"}, Step{2, u"1991 J"}, Step{3, u"1 kJ"}, Step{0, u"476 Cal"}}) {
        script.Press(VK_F8).Call([step] {
            // The fallback of -1 is no mode, so a value that was never stored cannot pass for one.
            EXPECT_EQ(ApplicationSettings::ReadLong(u"ShowMode", -1), step.mode);
            EXPECT_EQ(CounterText(0), step.shown);
        });
    }
    EXPECT_EQ(Run(), 0);
}

// The settings file lies under a plain file, so storing the unit fails.
TEST_F(PageTest, AUnitThatCannotBeStoredIsShownAndLeavesATrace) {
    // A folder cannot be made below a plain file, so every attempt to write the settings fails.
    // The variable replaces the path set by the fixture and has to be in place before Run().
    std::ofstream(runtime.Path() + "/plain") << "not a folder\n";
    setenv("PACELOT_REGISTRY", (runtime.Path() + "/plain/registry.reg").c_str(), 1);
    // TearDown() fails on a trace nobody announced, and equally when this one never appears.
    ExpectDroppedException("Exception in CCounterDisplay::NextShowMode: ");
    script.Press(VK_F8).Call([] { EXPECT_EQ(CounterText(0), u"0 kCal"); });
    EXPECT_EQ(Run(), 0);
}

TEST_F(PageTest, NewPagesTakeTheStoredUnit) {
    // Mode 2 is joules; with no time run yet the counter reads 0 J.
    ApplicationSettings::CreateKey()->SetLong(u"ShowMode", 2);
    script.Call([] { EXPECT_EQ(CounterText(0), u"0 J"); });
    EXPECT_EQ(Run(), 0);
}

// The language dialog's list, moved to the language of that name.
void ChooseLanguage(const char16_t* name) {
    // Must run while the dialog is open. It just moves the selection; the caller's next key
    // accepts the dialog.
    HWND dialog = GetTopDialogWindow();
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, IDC_LANGUAGE_LIST);
    LRESULT count = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        WCHAR text[64] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
        if (std::u16string_view(text) == name) {
            // LB_SETCURSEL does not notify the parent, so the dialog learns of the choice when it
            // reads the list.
            SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(row), 0);
            return;
        }
    }
    ADD_FAILURE() << "no such language";
}

std::u16string HeaderText(int page, int column) {
    // The control copies the text into the buffer given in the item, at most cchTextMax characters
    // with the closing zero.
    HWND header =
        shell::CTreeListCtrl::FromContainer(ProgramFixture::Frame().Page(page)->SplitsWindow())
            ->Header();
    WCHAR text[64] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
    return text;
}

TEST_F(PageTest, LanguageChangeReloadsEveryTextKeepingTheSplits) {
    ApplicationSettings::CreateKey()->SetString(u"LangID", u"0409");
    auto builds = std::make_shared<int>(0);
    script.Press('1').Advance(1000).Press('3').Press('1').Call(
        [builds] { *builds = Frame().MenuBarBuilds(); });
    // The same language: one rebuild.
    Command(ID_LANGUAGE).Call([] { ChooseLanguage(u"English"); }).Press(VK_F1).Call([builds] {
        // The count becomes the new base here, but not after the switch to French. The last
        // check's 3 is thus the two builds of that switch and the one of the cancelled dialog.
        EXPECT_EQ(Frame().MenuBarBuilds(), *builds + 1);
        *builds = Frame().MenuBarBuilds();
    });
    // Another: the texts come from the new module and the bar is rebuilt twice.
    Command(ID_LANGUAGE).Call([] { ChooseLanguage(u"Français"); }).Press(VK_F1).Call([builds] {
        EXPECT_EQ(Frame().MenuBarBuilds(), *builds + 2);
        EXPECT_EQ(ApplicationSettings::ReadString(u"LangID", u""), String(u"040C"));
        // The stopwatch was paused before the switch, so the caption is the French one for
        // resuming, not for starting.
        EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_START), u"Reprendre");
        EXPECT_EQ(MenuCaption(Frame().MenuPopup(), ID_HELP), u"Aide");
        EXPECT_EQ(HeaderText(0, 0), u"Tours");
        // The heading of the run and its split survive the change of language.
        EXPECT_EQ(Rows(0).size(), 2u);
    });
    // A cancelled dialog still rebuilds the bar once.
    Command(ID_LANGUAGE).Press(VK_F2).Call([builds] {
        EXPECT_EQ(Frame().MenuBarBuilds(), *builds + 3);
    });
    EXPECT_EQ(Run(), 0);
}

TEST_F(PageTest, RunningCaptionsFollowTheTimer) {
    script.Call([] { EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_START), u"Start"); });
    // Two menu items follow the state: the first reads Start, Pause or Resume, and the second
    // turns from Stop to Reset once the stopwatch is stopped.
    script.Press('1').Call([] {
        EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_START), u"Pause");
        EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_STOP), u"Stop");
    });
    script.Press('1').Call(
        [] { EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_START), u"Resume"); });
    script.Press('2').Call(
        [] { EXPECT_EQ(MenuCaption(Frame().ActionPopup(), ID_STOP), u"Reset"); });
    EXPECT_EQ(Run(), 0);
}

TEST_F(PageTest, ParametersRefuseABadFieldThenStoreTheDefaults) {
    auto beeps = std::make_shared<unsigned>(0);
    Command(ID_PARAMETERS).Call([this, beeps] {
        HWND dialog = GetTopDialogWindow();
        ASSERT_NE(dialog, nullptr);
        // An empty age is the bad field. The beeps counted at this point are the base for the
        // single one that the refusal must add.
        SetDlgItemTextW(dialog, IDC_AGE, u"");
        *beeps = harness.Beeps();
    });
    script.Press(VK_F1).Call([this, beeps] {
        // The dialog is still open after the refused F1 and has put the focus on the field to
        // correct.
        HWND dialog = GetTopDialogWindow();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(harness.Beeps(), *beeps + 1);
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDC_AGE));
        SetDlgItemTextW(dialog, IDC_AGE, u"41");
        SetDlgItemTextW(dialog, IDC_NAME, u"Zoe");
        // With this box checked, accepting also writes the values to the settings as defaults,
        // besides changing the page's own profile.
        SendDlgItemMessageW(dialog, IDC_SAVE_DEFAULTS, BM_SETCHECK, BST_CHECKED, 0);
    });
    script.Press(VK_F1).Call([] {
        EXPECT_EQ(GetTopDialogWindow(), nullptr);
        EXPECT_EQ(ApplicationSettings::ReadLong(u"OptionAge", 0), 41);
        EXPECT_EQ(ApplicationSettings::ReadString(u"OptionName", u""), String(u"Zoe"));
        EXPECT_EQ(Frame().Page(0)->Profile().age, 41);
    });
    // The strip shows the new name once there is a strip; the next page takes it too.
    AddAcceptedPage().Call([] {
        // The added page took the stored default name and got a number to tell it from the first.
        EXPECT_EQ(Tabs(), (std::vector<std::u16string>{u"Zoe", u"Zoe1"}));
    });
    EXPECT_EQ(Run(), 0);
}

struct HelpCase {
    const char* language;  // stored "LangID"
    bool withLanguageHelp; // the folder has that language's help page
    const char* expectedFile;
};

class HelpTest : public ProgramFixture, public testing::WithParamInterface<HelpCase> {};

// An application folder with the French module and, on request, its help page.
TEST_P(HelpTest, OpensTheLanguagesPageOrTheExecutables) {
    namespace fs = std::filesystem;
    fs::path source = BuildApplicationFolder();
    fs::path folder = fs::path(runtime.Path()) / "app";
    fs::create_directories(folder);
    // The French module is there in every case, so the last case does run in French and lacks
    // nothing but its help page.
    fs::copy_file(source / "Pacelot_040C.dll", folder / "Pacelot_040C.dll");
    fs::copy_file(source / "help_0409.htm", folder / "help_0409.htm");
    if (GetParam().withLanguageHelp) {
        fs::copy_file(source / "help_040C.htm", folder / "help_040C.htm");
    }
    UseApplicationFolder(folder.string());
    std::u16string language = platform::kernel::FromUtf8(GetParam().language);
    ApplicationSettings::CreateKey()->SetString(u"LangID", String(language.c_str()));
    // Throws away requests left from before, so that exactly one is found after the command.
    platform::shelllib::TakeOpenRequests();
    Command(ID_HELP).Call([folder] {
        std::vector<platform::shelllib::OpenRequest> requests =
            platform::shelllib::TakeOpenRequests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(fs::path(requests[0].file), folder / GetParam().expectedFile);
        EXPECT_EQ(fs::path(requests[0].directory), folder);
    });
    EXPECT_EQ(Run(), 0);
}

// The last case is the fallback: with 040C chosen and no page for it, help_0409.htm is opened.
INSTANTIATE_TEST_SUITE_P(Languages, HelpTest,
                         testing::Values(HelpCase{"0409", false, "help_0409.htm"},
                                         HelpCase{"040C", true, "help_040C.htm"},
                                         HelpCase{"040C", false, "help_0409.htm"}));

} // namespace
