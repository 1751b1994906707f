// Sections: messages; the list of languages; storing the choice.
#include "shell/dialogs/language/LanguageDialog.h"

#include "collections/ArrayListImpl.h"
#include "resources/ModuleStrings.h"
#include "resources/ResourceManager.h"
#include "runtime/ThrownException.h"
#include "shell/dialogs/language/InstalledLanguages.h"
#include "system/ApplicationSettings.h"
#include "text/Box.h"

namespace {

constexpr const WCHAR* LanguageSetting = u"LangID";

// The stored choice; without one, the language the interface shows (the desktop's, when it
// has a module), so that Ok on an untouched list keeps the language instead of switching to
// English.
String StoredChoice() {
    return ApplicationSettings::ReadString(LanguageSetting,
                                           ResourceManager::GetString(resources::LanguageIdString));
}

} // namespace

CLanguageDialog::CLanguageDialog() : languageIds_(ArrayListImpl::Create()) {}

// ---- Messages

bool CLanguageDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    switch (message) {
    case WM_SKINDIALOGINIT:
        Initialise();
        result = TRUE;
        return true;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case ID_LANGUAGE_OK:
        case IDOK: // Enter, the action key, confirms as Ok does, as a desktop user expects
            StoreChoice();
            End(IDOK);
            result = TRUE;
            return true;
        case IDCANCEL:
        case ID_ABOUT_CLOSE:
            End(LOWORD(wParam));
            result = TRUE;
            return true;
        default:
            break;
        }
        break;
    default:
        break;
    }
    return SkinDialogBase::OnMessage(message, wParam, lParam, result);
}

void CLanguageDialog::Initialise() {
    list_ = GetDlgItem(Window(), IDC_LANGUAGE_LIST);
    SendMessageW(list_, LB_RESETCONTENT, 0, 0);
    FillList();
    SetFocus(list_);
    ApplySettingsLook(IDC_LANGUAGE_TITLE);
}

// ---- The list of languages

void CLanguageDialog::FillList() {
    String current = StoredChoice();
    LRESULT selected = 0;
    resources::ForEachInstalledLanguage([&](const resources::InstalledLanguage& language) {
        LRESULT row = SendMessageW(list_, LB_ADDSTRING, 0,
                                   reinterpret_cast<LPARAM>(language.name.GetBuffer()));
        if (row < 0) {
            return;
        }
        languageIds_->Insert(static_cast<LONG>(row), Box(language.id));
        if (resources::SameIgnoringCase(language.id, current)) {
            selected = row;
        }
    });
    SendMessageW(list_, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

// ---- Storing the choice

void CLanguageDialog::StoreChoice() {
    RunDroppingExceptions("CLanguageDialog::StoreChoice", [&] {
        LRESULT row = SendMessageW(list_, LB_GETCURSEL, 0, 0);
        String id = String::FromObject(languageIds_->Item(static_cast<LONG>(row)));
        ApplicationSettings::CreateKey()->SetString(LanguageSetting, id);
    });
}
