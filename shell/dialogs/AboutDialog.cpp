/*
 * Runs a skinned dialog that places its caption and pictures once, on WM_SKINDIALOGINIT, and
 * closes on the OK, cancel or close command, handing that command's id to End. Messages other than
 * these two kinds go to SkinDialogBase.
 */
#include "shell/dialogs/AboutDialog.h"

namespace {

// Where the pictures go on the 176-pixel screen, whatever the template's dialog units give.
constexpr RECT CaptionPlace{0, 47, 176, 47 + 19};
constexpr POINT StripPlace{3, 156};

} // namespace

bool CAboutDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_SKINDIALOGINIT:
        Initialise();
        result = TRUE;
        return true;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDCANCEL:
        case ID_ABOUT_CLOSE:
            End(LOWORD(wParam));
            result = TRUE;
            return true;
        default:
            // Other commands are reported as unhandled straight away, without passing through the
            // base class.
            return false;
        }
    default:
        return SkinDialogBase::OnMessage(message, wParam, lParam, result);
    }
}

void CAboutDialog::Initialise() {
    SetTitle(IDC_ABOUT_CAPTION);
    SetWindowPos(GetDlgItem(Window(), IDC_ABOUT_CAPTION), nullptr, CaptionPlace.left,
                 CaptionPlace.top, CaptionPlace.right - CaptionPlace.left,
                 CaptionPlace.bottom - CaptionPlace.top, SWP_NOZORDER | SWP_NOACTIVATE);
    SetBackgroundPicture(LoadPicture(IDP_ABOUT_BACK), shell::Redraw::No);
    ShowPicture(IDC_ABOUT_PICTURE, IDP_ABOUT_PICTURE);
    // SWP_NOSIZE makes the two zeros ignored, so the strip is moved but keeps its size.
    SetWindowPos(GetDlgItem(Window(), IDC_ABOUT_STRIP), nullptr, StripPlace.x, StripPlace.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowPicture(IDC_ABOUT_STRIP, IDP_ABOUT_STRIP);
}
