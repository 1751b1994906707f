// Sections: messages; showing the profile; reading it back and storing the defaults.
#include "shell/dialogs/athlete/ParametersDialog.h"

#include "resources/ResourceManager.h"
#include "runtime/ThrownException.h"
#include "system/ApplicationSettings.h"

#include <initializer_list>
#include <vector>

namespace {

// MessageBeep's "simple beep": the system's default sound.
constexpr UINT DefaultBeep = 0xFFFFFFFF;

// A number field and the profile value it edits.
struct NumberField {
    int id;
    // A pointer to member, so that one loop can show all the number fields and another can read
    // them.
    LONG AthleteProfile::*value;
};

// ReadFields checks the fields in this order, so the first bad one here is the one that gets the
// focus.
constexpr NumberField NumberFields[] = {
    {IDC_AGE, &AthleteProfile::age},
    {IDC_HEIGHT, &AthleteProfile::height},
    {IDC_WEIGHT, &AthleteProfile::weight},
    {IDC_REST_RATE, &AthleteProfile::restingHeartRate},
    {IDC_WORK_RATE, &AthleteProfile::workingHeartRate},
};

void FillList(HWND dialog, int id, std::initializer_list<UINT> texts) {
    SendDlgItemMessageW(dialog, id, LB_RESETCONTENT, 0, 0);
    for (UINT text : texts) {
        String row = ResourceManager::GetString(text);
        SendDlgItemMessageW(dialog, id, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.GetBuffer()));
    }
}

// Clearing the style bit does not update the frame by itself; SWP_FRAMECHANGED makes the system
// work it out again, while the other flags leave position, size, order and activation as they are.
void RemoveBorder(HWND control) {
    SetWindowLongW(control, GWL_STYLE, GetWindowLongW(control, GWL_STYLE) & ~WS_BORDER);
    SetWindowPos(control, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

// The list's selected row, or `unchanged` when it has none (a stored unit that no row
// shows keeps its value rather than becoming -1).
LONG Selection(HWND dialog, int id, LONG unchanged) {
    LRESULT selected = SendDlgItemMessageW(dialog, id, LB_GETCURSEL, 0, 0);
    return selected == LB_ERR ? unchanged : static_cast<LONG>(selected);
}

// The extra unit holds the terminator, which GetWindowTextW writes within the length it is given.
String WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::vector<WCHAR> text(static_cast<std::size_t>(length) + 1, 0);
    GetWindowTextW(window, text.data(), length + 1);
    return String(text.data());
}

// A name of nothing but spaces would give a blank tab, as an empty one would.
bool IsBlank(const String& text) {
    // An empty text ends the loop at once and so counts as blank.
    for (const WCHAR* c = text.GetBuffer(); *c != 0; ++c) {
        if (*c != u' ') {
            return false;
        }
    }
    return true;
}

// A bad field: the user hears it and finds the focus on it; the dialog stays.
bool Refuse(HWND dialog, int id) {
    // Returns false in every case, so that ReadFields can refuse a field in a single return
    // statement.
    MessageBeep(DefaultBeep);
    SetFocus(GetDlgItem(dialog, id));
    return false;
}

} // namespace

// The dialog works on its own copy, which changes only in Accept; after a cancel it still equals
// the profile passed in.
CParametersDialog::CParametersDialog(const AthleteProfile& profile) : profile_(profile) {}

// ---- Messages

bool CParametersDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_SKINDIALOGINIT:
        Initialise();
        result = TRUE;
        return true;
    case WM_COMMAND:
        // Only Cancel and Ok are dealt with here; other commands leave the switch and reach the
        // base class.
        if (LOWORD(wParam) == IDCANCEL) {
            End(IDCANCEL);
            result = TRUE;
            return true;
        }
        if (LOWORD(wParam) == IDOK) {
            Accept();
            result = TRUE;
            return true;
        }
        break;
    default:
        break;
    }
    return SkinDialogBase::OnMessage(message, wParam, lParam, result);
}

// ---- Showing the profile

void CParametersDialog::Initialise() {
    ShowProfile();
    FillLists();
    for (int list : {IDC_SEX, IDC_HEIGHT_UNIT, IDC_WEIGHT_UNIT}) {
        RemoveBorder(GetDlgItem(Window(), list));
    }
    ApplySettingsLook(IDC_PARAMETERS_TITLE);
}

void CParametersDialog::ShowProfile() {
    SetWindowTextW(GetDlgItem(Window(), IDC_NAME), profile_.name.GetBuffer());
    for (const NumberField& field : NumberFields) {
        // TRUE writes the number as signed, so a negative value keeps its minus sign despite the
        // cast to UINT.
        SetDlgItemInt(Window(), field.id, static_cast<UINT>(profile_.*field.value), TRUE);
    }
}

void CParametersDialog::FillLists() {
    // Row 0 is male and row 1 female; the selection below and the test in Accept depend on this
    // order.
    FillList(Window(), IDC_SEX, {IDS_MALE, IDS_FEMALE});
    // For both unit lists the row's index is the number stored in the profile, so reordering the
    // texts would change the meaning of stored units.
    FillList(Window(), IDC_HEIGHT_UNIT, {IDS_METER, IDS_CENTIMETER, IDS_FOOT, IDS_INCH});
    FillList(Window(), IDC_WEIGHT_UNIT, {IDS_KILOGRAM, IDS_POUND});
    SendDlgItemMessageW(Window(), IDC_SEX, LB_SETCURSEL, profile_.man ? 0 : 1, 0);
    // A stored unit that has no row leaves the freshly filled list without a selection, and
    // Selection then keeps the stored number on Ok.
    SendDlgItemMessageW(Window(), IDC_WEIGHT_UNIT, LB_SETCURSEL,
                        static_cast<WPARAM>(profile_.weightUnit), 0);
    SendDlgItemMessageW(Window(), IDC_HEIGHT_UNIT, LB_SETCURSEL,
                        static_cast<WPARAM>(profile_.heightUnit), 0);
}

// ---- Reading the profile back and storing the defaults

void CParametersDialog::Accept() {
    // ReadFields may have overwritten several values before it meets a bad one; working on a copy
    // leaves profile_ untouched when a field is refused.
    AthleteProfile edited = profile_;
    if (!ReadFields(edited)) {
        return;
    }
    // Only row 1 means female; row 0 and no selection at all both give male.
    edited.man = SendDlgItemMessageW(Window(), IDC_SEX, LB_GETCURSEL, 0, 0) != 1;
    edited.heightUnit = Selection(Window(), IDC_HEIGHT_UNIT, edited.heightUnit);
    edited.weightUnit = Selection(Window(), IDC_WEIGHT_UNIT, edited.weightUnit);
    // Must come before StoreDefaults, which writes from profile_.
    profile_ = edited;
    if (SendDlgItemMessageW(Window(), IDC_SAVE_DEFAULTS, BM_GETCHECK, 0, 0) == BST_CHECKED) {
        StoreDefaults();
    }
    End(IDOK);
}

bool CParametersDialog::ReadFields(AthleteProfile& profile) {
    // The name is kept as typed, with any spaces around it; only a wholly blank one is refused.
    profile.name = WindowText(GetDlgItem(Window(), IDC_NAME));
    if (IsBlank(profile.name)) {
        return Refuse(Window(), IDC_NAME);
    }
    for (const NumberField& field : NumberFields) {
        // GetDlgItemInt returns 0 both for a typed 0 and for a failure; only this flag tells them
        // apart.
        BOOL translated = FALSE;
        UINT value = GetDlgItemInt(Window(), field.id, &translated, TRUE);
        if (!translated) {
            return Refuse(Window(), field.id);
        }
        // The field was read as signed, so the cast back to LONG restores a negative number.
        profile.*field.value = static_cast<LONG>(value);
    }
    return true;
}

void CParametersDialog::StoreDefaults() const {
    // An exception leaves the lambda at once: the values written before it stay, and those after
    // it are not written.
    RunDroppingExceptions("CParametersDialog::StoreDefaults", [&] {
        InterfacePtr<IRegKey> key = ApplicationSettings::CreateKey();
        // The names identify the values in the registry key; after a rename, defaults already
        // stored under the old name would no longer be found.
        key->SetString(u"OptionName", profile_.name);
        key->SetBoolean(u"OptionIsMan", profile_.man);
        key->SetLong(u"OptionAge", profile_.age);
        key->SetLong(u"OptionHeight", profile_.height);
        key->SetLong(u"OptionHeightUnit", profile_.heightUnit);
        key->SetLong(u"OptionWeight", profile_.weight);
        key->SetLong(u"OptionWeightUnit", profile_.weightUnit);
        key->SetLong(u"OptionFCTravail", profile_.workingHeartRate);
        key->SetLong(u"OptionFCRepos", profile_.restingHeartRate);
    });
}
