// The parameters dialog: the profile in its fields, reading them back, refusing an empty
// name or a field that holds no number, and storing the defaults.
#include "tests/shell/dialogs/SkinDialogFixture.h"

#include "shell/dialogs/OpenDialogList.h"
#include "shell/dialogs/athlete/ParametersDialog.h"

#include <vector>

namespace dialogtesting {
namespace {

// The units are row numbers of the dialog's lists: height unit 2 is Foot and weight unit 1 is
// Pound. The false flag makes the athlete female, which is row 1 of the sex list.
AthleteProfile SampleProfile() {
    return AthleteProfile{u"Ana", false, 41, 6, 2, 150, 1, 55, 150};
}

// Compares field by field so that a failure names the field. A field added to AthleteProfile has
// to be added here too, or these tests will not notice it.
void ExpectSameProfile(const AthleteProfile& actual, const AthleteProfile& expected) {
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.man, expected.man);
    EXPECT_EQ(actual.age, expected.age);
    EXPECT_EQ(actual.height, expected.height);
    EXPECT_EQ(actual.heightUnit, expected.heightUnit);
    EXPECT_EQ(actual.weight, expected.weight);
    EXPECT_EQ(actual.weightUnit, expected.weightUnit);
    EXPECT_EQ(actual.restingHeartRate, expected.restingHeartRate);
    EXPECT_EQ(actual.workingHeartRate, expected.workingHeartRate);
}

// Text beyond 63 characters is cut off by the buffer, so expected texts have to be shorter than
// that.
std::u16string ItemText(HWND dialog, int id) {
    WCHAR text[64] = {};
    GetDlgItemTextW(dialog, id, text, 64);
    return text;
}

// LB_GETTEXT is not told the size of the buffer, so the rows read here must fit in 63 characters
// and a terminator. If the control is missing the count is not positive and the result is empty.
std::vector<std::u16string> ListRows(HWND dialog, int id) {
    std::vector<std::u16string> rows;
    auto count = SendDlgItemMessageW(dialog, id, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        WCHAR text[64] = {};
        SendDlgItemMessageW(dialog, id, LB_GETTEXT, static_cast<WPARAM>(row),
                            reinterpret_cast<LPARAM>(text));
        rows.emplace_back(text);
    }
    return rows;
}

// Gives the row number from 0, or LB_ERR (-1) when no row is selected.
LRESULT Selected(HWND dialog, int id) {
    return SendDlgItemMessageW(dialog, id, LB_GETCURSEL, 0, 0);
}

class ParametersDialogTest : public SkinDialogFixture {
protected:
    // Looked up anew at each use, because it is null when no dialog is active; the script steps
    // use that to tell whether the dialog is still open.
    static HWND Dialog() { return GetTopDialogWindow(); }
    // Looks for two of the stored profile values, not for the key itself, so other settings do not
    // count. The fallbacks, -1 and an empty name, are values that none of these tests stores.
    static bool SettingsKeyExists() {
        return ApplicationSettings::ReadLong(u"OptionAge", -1) != -1 ||
               ApplicationSettings::ReadString(u"OptionName", u"") != u"";
    }
};

TEST_F(ParametersDialogTest, ShowsTheProfileInItsFieldsAndCancelKeepsIt) {
    CParametersDialog parameters(SampleProfile());
    script
        .Call([&] {
            HWND dialog = Dialog();
            EXPECT_EQ(ItemText(dialog, IDC_NAME), u"Ana");
            EXPECT_EQ(ItemText(dialog, IDC_AGE), u"41");
            EXPECT_EQ(ItemText(dialog, IDC_HEIGHT), u"6");
            EXPECT_EQ(ItemText(dialog, IDC_WEIGHT), u"150");
            EXPECT_EQ(ItemText(dialog, IDC_REST_RATE), u"55");
            EXPECT_EQ(ItemText(dialog, IDC_WORK_RATE), u"150");
            EXPECT_EQ(ListRows(dialog, IDC_SEX), (std::vector<std::u16string>{u"Male", u"Female"}));
            EXPECT_EQ(ListRows(dialog, IDC_HEIGHT_UNIT),
                      (std::vector<std::u16string>{u"Meter", u"Centimeter", u"Foot", u"Inch"}));
            EXPECT_EQ(ListRows(dialog, IDC_WEIGHT_UNIT),
                      (std::vector<std::u16string>{u"Kilogram", u"Pound"}));
            // The sample's flag for a man is false, and Female is the second row.
            EXPECT_EQ(Selected(dialog, IDC_SEX), 1);
            EXPECT_EQ(Selected(dialog, IDC_HEIGHT_UNIT), 2);
            EXPECT_EQ(Selected(dialog, IDC_WEIGHT_UNIT), 1);
            EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_SAVE_DEFAULTS, BM_GETCHECK, 0, 0),
                      BST_UNCHECKED);
            for (int list : {IDC_SEX, IDC_HEIGHT_UNIT, IDC_WEIGHT_UNIT}) {
                EXPECT_EQ(GetWindowLongW(GetDlgItem(dialog, list), GWL_STYLE) & WS_BORDER, 0);
            }
            EXPECT_EQ(SoftKey(0), u"Ok");
            EXPECT_EQ(SoftKey(1), u"Cancel");
            RECT title = ScreenRect(GetDlgItem(dialog, IDC_PARAMETERS_TITLE));
            // One pixel in from the corner lies clear of the title's text, so the colour read is
            // that of the brush.
            EXPECT_EQ(harness.Pixel(title.left + 1, title.top + 1), 0x5A8E9Cu) << "title brush";
            RECT box = ScreenRect(GetDlgItem(dialog, IDC_SAVE_DEFAULTS));
            // The lower right corner is read because the check mark and the caption start at the
            // left.
            EXPECT_EQ(harness.Pixel(box.right - 2, box.bottom - 2), 0xC6DBDEu)
                << "the dialog's background behind its texts";
            // These edits come after the checks and give Cancel something to discard: a changed
            // age, another sex and a ticked box that would otherwise store the defaults.
            SetDlgItemTextW(dialog, IDC_AGE, u"52");
            SendDlgItemMessageW(dialog, IDC_SEX, LB_SETCURSEL, 0, 0);
            SendDlgItemMessageW(dialog, IDC_SAVE_DEFAULTS, BM_SETCHECK, BST_CHECKED, 0);
        })
        .Press(VK_F2);
    EXPECT_EQ(parameters.DoModal(owner), IDCANCEL);
    ExpectSameProfile(parameters.Profile(), SampleProfile());
    EXPECT_FALSE(SettingsKeyExists());
}

// The box for saving defaults is unticked when the dialog opens, so Ok alone must not write any
// settings.
TEST_F(ParametersDialogTest, AcceptingUnchangedGivesTheSameProfileAndStoresNothing) {
    CParametersDialog parameters(SampleProfile());
    script.Press(VK_F1);
    EXPECT_EQ(parameters.DoModal(owner), IDOK);
    ExpectSameProfile(parameters.Profile(), SampleProfile());
    EXPECT_FALSE(SettingsKeyExists());
}

TEST_F(ParametersDialogTest, AcceptingReadsEveryFieldBackAndTakesAnyWholeNumber) {
    CParametersDialog parameters(SampleProfile());
    script
        .Call([&] {
            HWND dialog = Dialog();
            // At 35 characters this name shows that neither the field nor the reading back
            // shortens it.
            SetDlgItemTextW(dialog, IDC_NAME, u"Bernadette-Marie Quellec de la Tour");
            SetDlgItemTextW(dialog, IDC_AGE, u"0");
            SetDlgItemTextW(dialog, IDC_HEIGHT, u"182");
            SetDlgItemTextW(dialog, IDC_WEIGHT, u"77");
            SetDlgItemTextW(dialog, IDC_REST_RATE, u"0");
            // Zero for the age and 500 for a heart rate are accepted as they stand, as the dialog
            // checks that a field holds a number and not whether the number is plausible.
            SetDlgItemTextW(dialog, IDC_WORK_RATE, u"500");
            SendDlgItemMessageW(dialog, IDC_SEX, LB_SETCURSEL, 0, 0);
            SendDlgItemMessageW(dialog, IDC_HEIGHT_UNIT, LB_SETCURSEL, 1, 0);
            SendDlgItemMessageW(dialog, IDC_WEIGHT_UNIT, LB_SETCURSEL, 0, 0);
        })
        .Press(VK_F1);
    EXPECT_EQ(parameters.DoModal(owner), IDOK);
    // Row 0 of the sex list reads back as true for a man, row 1 of the height units as 1
    // (Centimeter), and row 0 of the weight units as 0 (Kilogram).
    AthleteProfile expected{u"Bernadette-Marie Quellec de la Tour", true, 0, 182, 1, 77, 0, 0, 500};
    ExpectSameProfile(parameters.Profile(), expected);
    EXPECT_EQ(harness.Beeps(), 0u);
}

// One refused input. The name in what becomes part of the test's name, so it must be unique and
// free of spaces and punctuation.
struct BadField {
    const char* what;
    // Pairs of control id and text, written in this order over a dialog that otherwise holds the
    // valid sample.
    std::vector<std::pair<int, const WCHAR*>> texts;
    int focus; // the field that gets the focus: the first bad one in reading order
};

class ParametersBadFieldTest : public ParametersDialogTest,
                               public ::testing::WithParamInterface<BadField> {};

// Ok is refused as a whole: even when the name was validly changed and a later field is bad,
// neither the profile nor the settings may take anything over. F2 then closes the dialog, which
// gives IDCANCEL.
TEST_P(ParametersBadFieldTest, BeepsFocusesTheFieldAndStaysOpenWithNothingChanged) {
    CParametersDialog parameters(SampleProfile());
    // The harness counts beeps as a running total, so the test compares against the count from
    // before the dialog.
    unsigned beepsBefore = harness.Beeps();
    script
        .Call([&] {
            // Comes before the case's own texts so that a case about the name can overwrite it.
            SetDlgItemTextW(Dialog(), IDC_NAME, u"Changed");
            for (const auto& [id, text] : GetParam().texts) {
                SetDlgItemTextW(Dialog(), id, text);
            }
            SendDlgItemMessageW(Dialog(), IDC_SAVE_DEFAULTS, BM_SETCHECK, BST_CHECKED, 0);
        })
        .Press(VK_F1)
        .Call([&] {
            ASSERT_NE(Dialog(), nullptr) << "the dialog stays open";
            EXPECT_EQ(harness.Beeps(), beepsBefore + 1);
            EXPECT_EQ(GetFocus(), GetDlgItem(Dialog(), GetParam().focus));
        })
        .Press(VK_F2);
    EXPECT_EQ(parameters.DoModal(owner), IDCANCEL);
    ExpectSameProfile(parameters.Profile(), SampleProfile());
    EXPECT_FALSE(SettingsKeyExists());
}

// NameBeforeAge and FirstOfTwo list their fields against the reading order, so the expected focus
// shows that the dialog's order decides and not the order of the edits. 99999999999 consists of
// digits but exceeds the 32-bit maximum of 2147483647, so it is refused like a text.
INSTANTIATE_TEST_SUITE_P(
    Fields, ParametersBadFieldTest,
    ::testing::Values(BadField{"EmptyName", {{IDC_NAME, u""}}, IDC_NAME},
                      BadField{"NameOfSpaces", {{IDC_NAME, u"   "}}, IDC_NAME},
                      BadField{"NameBeforeAge", {{IDC_AGE, u""}, {IDC_NAME, u""}}, IDC_NAME},
                      BadField{"EmptyAge", {{IDC_AGE, u""}}, IDC_AGE},
                      BadField{"LettersInHeight", {{IDC_HEIGHT, u"tall"}}, IDC_HEIGHT},
                      BadField{"EmptyWeight", {{IDC_WEIGHT, u""}}, IDC_WEIGHT},
                      BadField{
                          "TooLargeRestingRate", {{IDC_REST_RATE, u"99999999999"}}, IDC_REST_RATE},
                      BadField{"EmptyWorkingRate", {{IDC_WORK_RATE, u""}}, IDC_WORK_RATE},
                      BadField{"FirstOfTwo", {{IDC_WORK_RATE, u""}, {IDC_AGE, u"x"}}, IDC_AGE}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(ParametersDialogTest, SaveAsDefaultsStoresEveryValueForTheNextProfile) {
    CParametersDialog parameters(SampleProfile());
    script
        .Call([&] {
            SendDlgItemMessageW(Dialog(), IDC_SAVE_DEFAULTS, BM_SETCHECK, BST_CHECKED, 0);
            SetDlgItemTextW(Dialog(), IDC_NAME, u"Coach's pick");
        })
        .Press(VK_F1);
    EXPECT_EQ(parameters.DoModal(owner), IDOK);

    EXPECT_EQ(ApplicationSettings::ReadString(u"OptionName", u""), u"Coach's pick");
    // The fallback is true, so a false result can come only from a stored value.
    EXPECT_FALSE(ApplicationSettings::ReadBoolean(u"OptionIsMan", true)) << "Female";
    AthleteProfile next;
    AthleteProfile::LoadDefaults(next);
    AthleteProfile expected = SampleProfile();
    // Takes the name out of the comparison, since the sample still says Ana while the stored name
    // was already checked above. The remaining eight fields are compared with the sample.
    expected.name = next.name;
    ExpectSameProfile(next, expected);
}

TEST_F(ParametersDialogTest, BackIsBackspaceInTheFocusedFieldAndLeavesTheDialogOpen) {
    CParametersDialog parameters(SampleProfile());
    script
        .Call([&] {
            HWND name = GetDlgItem(Dialog(), IDC_NAME);
            SetFocus(name);
            // Puts the caret behind the third letter with nothing selected, so that one backspace
            // turns Ana into An.
            SendMessageW(name, EM_SETSEL, 3, 3);
        })
        .Press(VK_ESCAPE)
        .Call([&] {
            ASSERT_NE(Dialog(), nullptr);
            EXPECT_EQ(ItemText(Dialog(), IDC_NAME), u"An");
        })
        .Press(VK_F1);
    EXPECT_EQ(parameters.DoModal(owner), IDOK);
    EXPECT_EQ(parameters.Profile().name, u"An");
}

// The desktop's Escape is Cancel wherever the focus is, an edit included; nothing changes.
TEST_F(ParametersDialogTest, EscapeCancelsWhicheverFieldHasTheFocus) {
    // Covers a text edit, a number edit, a list and a check box, since each kind of control could
    // handle the key itself. Each pass builds a new dialog and queues new script steps.
    for (int focus : {IDC_NAME, IDC_AGE, IDC_SEX, IDC_SAVE_DEFAULTS}) {
        SCOPED_TRACE(focus);
        CParametersDialog parameters(SampleProfile());
        script
            .Call([&] {
                // An edit that must be lost, so that the comparison after DoModal can tell Cancel
                // from Ok.
                SetDlgItemTextW(Dialog(), IDC_NAME, u"Changed");
                SetFocus(GetDlgItem(Dialog(), focus));
            })
            .Press(VK_DESKTOP_ESCAPE);
        EXPECT_EQ(parameters.DoModal(owner), IDCANCEL);
        ExpectSameProfile(parameters.Profile(), SampleProfile());
    }
}

// A plain file where the settings file's folder should be makes every write fail.
TEST_F(ParametersDialogTest, ClosesNormallyWhenTheDefaultsCannotBeStored) {
    // With a file named plain in place, the path plain/registry.reg cannot be created, as a file
    // cannot contain another.
    platform::testing::WriteText(folder_ / "plain", "in the way");
    CParametersDialog parameters(SampleProfile());
    {
        // Lives only to the end of this block. The fixture's own settings path is then back in
        // force for the check after it.
        ScopedEnvironment unwritable{
            {"PACELOT_REGISTRY", (folder_ / "plain" / "registry.reg").c_str()}};
        script
            .Call([&] {
                SendDlgItemMessageW(Dialog(), IDC_SAVE_DEFAULTS, BM_SETCHECK, BST_CHECKED, 0);
                SetDlgItemTextW(Dialog(), IDC_AGE, u"33");
            })
            .Press(VK_F1);
        EXPECT_EQ(parameters.DoModal(owner), IDOK);
    }
    // The caller still gets the accepted values, so a failure to store the defaults does not undo
    // Ok.
    EXPECT_EQ(parameters.Profile().age, 33);
    EXPECT_FALSE(SettingsKeyExists());
}

// One language with the texts expected from its module. The name serves as the test's suffix and
// in the screenshot's file name.
struct Translation {
    const WCHAR* languageId;
    const char* name;
    const WCHAR* title;
    const WCHAR* male;
    const WCHAR* cancel;
};

class ParametersTranslationTest : public ParametersDialogTest,
                                  public ::testing::WithParamInterface<Translation> {};

TEST_P(ParametersTranslationTest, TakesItsTemplateAndTextsFromTheLanguageModule) {
    // Comes before the dialog is built and run, so that its template and texts are looked up in
    // the chosen language.
    UseLanguage(GetParam().languageId);
    CParametersDialog parameters(SampleProfile());
    script
        .Call([&] {
            EXPECT_EQ(CTextLabel::FromWindow(GetDlgItem(Dialog(), IDC_PARAMETERS_TITLE))->Text(),
                      GetParam().title);
            EXPECT_EQ(ListRows(Dialog(), IDC_SEX)[0], GetParam().male);
            EXPECT_EQ(SoftKey(1), GetParam().cancel);
            SaveScreenshot(std::string("parameters-") + GetParam().name);
        })
        .Press(VK_F2);
    EXPECT_EQ(parameters.DoModal(owner), IDCANCEL);
}

// The ids are Windows language identifiers in hexadecimal: 0409 is English (United States), 040C
// French and 0407 German.
INSTANTIATE_TEST_SUITE_P(
    Languages, ParametersTranslationTest,
    ::testing::Values(Translation{u"0409", "English", u"Parameters", u"Male", u"Cancel"},
                      Translation{u"040C", "French", u"Paramètres", u"Homme", u"Annuler"},
                      Translation{u"0407", "German", u"Parameter", u"Männlich", u"Abbrechen"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace dialogtesting
