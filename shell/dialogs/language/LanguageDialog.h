// The language dialog: the executable's English and each installed language module in a
// spin box, the stored choice selected; "Ok" stores the chosen language as "LangID".
#pragma once

#include "collections/ArrayList.h"
#include "res/resource.h"
#include "shell/dialogs/CSkinDialog.h"

class CLanguageDialog
    : public shell::CSkinDialog<IDD_LANGUAGE, IDR_LANGUAGE_BAR, shell::SkinVariant::Form> {
public:
    CLanguageDialog();

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void Initialise();
    void FillList();
    void StoreChoice();

    HWND list_ = nullptr;
    // The language id of each row of the list, at the row's index.
    InterfacePtr<ArrayList> languageIds_;
};
