// The parameters dialog: edits a copy of one athlete's profile, and with its box "Save as
// default parameters" ticked also stores the values as the defaults for new pages. On IDOK
// the caller reads the edited profile back.
#pragma once

#include "athlete/AthleteProfile.h"
#include "res/resource.h"
#include "shell/dialogs/CSkinDialog.h"

class CParametersDialog
    : public shell::CSkinDialog<IDD_PARAMETERS, IDR_PARAMETERS_BAR, shell::SkinVariant::Form> {
public:
    explicit CParametersDialog(const AthleteProfile& profile);

    const AthleteProfile& Profile() const { return profile_; }

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void Initialise();
    void ShowProfile();
    void FillLists();
    void Accept();
    // Reads every field into the profile; false, with a beep and the focus on the field,
    // at the first number field that holds no number.
    bool ReadFields(AthleteProfile& profile);
    void StoreDefaults() const;

    AthleteProfile profile_;
};
