// The clocks' alarms dialog: the daily alarms in a list, each "HH:MM" with its switch; a
// time typed above the list is added with "Add" (or with Ok), "Remove" and "On / off" act
// on the selected row. A time that does not read as HH:MM is refused with a beep and the
// focus on it. Ok stores the list as the setting "Alarms"; the caller then hands it to the
// clocks.
#pragma once

#include "res/resource.h"
#include "shell/dialogs/CSkinDialog.h"
#include "shell/dialogs/alarms/DailyAlarms.h"

class CAlarmsDialog
    : public shell::CSkinDialog<IDD_ALARMS, IDR_PARAMETERS_BAR, shell::SkinVariant::Form> {
public:
    explicit CAlarmsDialog(shell::DailyAlarms alarms);

    const shell::DailyAlarms& Alarms() const { return alarms_; }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    bool OnCommand(UINT command);
    void Initialise();
    // Shows the list again with the row at index selected (clamped; none when empty).
    void ShowAlarms(LRESULT selected);
    LRESULT SelectedRow() const;
    // Adds the typed time; true when there was none to add or it was added.
    bool AddTyped();
    void RemoveSelected();
    void SwitchSelected();
    void Accept();

    shell::DailyAlarms alarms_;
};
