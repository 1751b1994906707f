// Sections: messages; the list; the commands.
#include "shell/dialogs/alarms/AlarmsDialog.h"

#include "resources/ResourceManager.h"
#include "runtime/ThrownException.h"

#include <algorithm>
#include <vector>

namespace {

// MessageBeep's "simple beep": the system's default sound.
constexpr UINT kDefaultBeep = 0xFFFFFFFF;

// The buffer is one unit longer than the reported length, for the terminator, and starts out
// zeroed, so an empty field gives an empty string.
std::u16string WindowText(HWND window) {
    int length = GetWindowTextLengthW(window);
    std::vector<WCHAR> text(static_cast<std::size_t>(length) + 1, 0);
    GetWindowTextW(window, text.data(), length + 1);
    return std::u16string(text.data());
}

// An alarm at 450 minutes that is on gives "07:30", two spaces and the text of IDS_ALARM_ON.
String RowText(const shell::DailyAlarm& alarm) {
    return shell::TimeOfDayText(alarm.minutes) + u"  " +
           ResourceManager::GetString(alarm.on ? IDS_ALARM_ON : IDS_ALARM_OFF);
}

} // namespace

CAlarmsDialog::CAlarmsDialog(shell::DailyAlarms alarms) : alarms_(std::move(alarms)) {}

// ---- Messages

bool CAlarmsDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (message == WM_SKINDIALOGINIT) {
        Initialise();
        result = TRUE;
        return true;
    }
    // A command that OnCommand does not know goes on to the base class below, like the other
    // messages.
    if (message == WM_COMMAND && OnCommand(LOWORD(wParam))) {
        result = TRUE;
        return true;
    }
    return SkinDialogBase::OnMessage(message, wParam, lParam, result);
}

bool CAlarmsDialog::OnCommand(UINT command) {
    switch (command) {
    case IDOK:
        Accept();
        return true;
    case IDCANCEL:
        End(IDCANCEL);
        return true;
    case ID_ALARM_ADD:
        // The result matters only to Accept; a refused time has already beeped and taken the
        // focus.
        AddTyped();
        return true;
    case ID_ALARM_REMOVE:
        RemoveSelected();
        return true;
    case ID_ALARM_SWITCH:
        SwitchSelected();
        return true;
    default:
        return false;
    }
}

void CAlarmsDialog::Initialise() {
    ShowAlarms(0);
    ApplySettingsLook(IDC_ALARMS_TITLE);
    SetFocus(GetDlgItem(Window(), IDC_ALARM_TIME));
}

// ---- The list

void CAlarmsDialog::ShowAlarms(LRESULT selected) {
    HWND list = GetDlgItem(Window(), IDC_ALARM_LIST);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    // Rows are added in the order of alarms_, which is by time, so a row's index is also its
    // alarm's index; the commands rely on that.
    for (const shell::DailyAlarm& alarm : alarms_) {
        String row = RowText(alarm);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.GetBuffer()));
    }
    if (!alarms_.empty()) {
        // After the last of three alarms is removed, row 2 is clamped to 1, the new last row.
        selected = std::clamp<LRESULT>(selected, 0, static_cast<LRESULT>(alarms_.size()) - 1);
        SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    }
}

LRESULT CAlarmsDialog::SelectedRow() const {
    LRESULT row = SendDlgItemMessageW(Window(), IDC_ALARM_LIST, LB_GETCURSEL, 0, 0);
    // LB_ERR is -1, so no selection fails the first test; the second keeps the row usable as an
    // index into alarms_.
    return row >= 0 && row < static_cast<LRESULT>(alarms_.size()) ? row : LB_ERR;
}

// ---- The commands

bool CAlarmsDialog::AddTyped() {
    HWND edit = GetDlgItem(Window(), IDC_ALARM_TIME);
    std::u16string typed = WindowText(edit);
    // Nothing but spaces counts as nothing to add, so Ok can close the dialog with the field left
    // blank.
    if (typed.find_first_not_of(u' ') == std::u16string::npos) {
        return true;
    }
    std::optional<int> minutes = shell::ParseTimeOfDay(typed);
    if (!minutes) {
        MessageBeep(kDefaultBeep);
        SetFocus(edit);
        // Selects the whole text, so that typing replaces the refused time.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        return false;
    }
    // A typed time goes in switched on; one already listed is switched on rather than given a
    // second row.
    std::size_t row = shell::InsertDailyAlarm(alarms_, shell::DailyAlarm{*minutes, true});
    ShowAlarms(static_cast<LRESULT>(row));
    // Left in the field, the time would be added again by Ok, undoing a switch-off or removal made
    // in between.
    SetWindowTextW(edit, u"");
    return true;
}

void CAlarmsDialog::RemoveSelected() {
    LRESULT row = SelectedRow();
    if (row == LB_ERR) {
        return;
    }
    alarms_.erase(alarms_.begin() + row);
    // The index now belongs to the alarm after the removed one, so pressing "Remove" repeatedly
    // works down the list.
    ShowAlarms(row);
}

void CAlarmsDialog::SwitchSelected() {
    LRESULT row = SelectedRow();
    if (row == LB_ERR) {
        return;
    }
    alarms_[static_cast<std::size_t>(row)].on = !alarms_[static_cast<std::size_t>(row)].on;
    ShowAlarms(row);
}

// A time typed and not yet added is meant to be kept.
void CAlarmsDialog::Accept() {
    if (!AddTyped()) {
        return;
    }
    RunDroppingExceptions("CAlarmsDialog::Accept", [&] { shell::StoreDailyAlarms(alarms_); });
    End(IDOK);
}
