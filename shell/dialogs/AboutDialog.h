// The About dialog: the product's caption, its pictures over a background picture, and one
// soft key that closes it.
#pragma once

#include "res/resource.h"
#include "shell/dialogs/CSkinDialog.h"

class CAboutDialog
    : public shell::CSkinDialog<IDD_ABOUT, IDR_ABOUT_BAR, shell::SkinVariant::Plain> {
public:
    CAboutDialog() = default;

protected:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void Initialise();
};
