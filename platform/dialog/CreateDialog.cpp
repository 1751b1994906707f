// Modeless dialogs, from a template pointer.

#include "platform/dialog/DialogBuilder.h"

// A template that cannot be read gives null before a window is created. BuildDialog does the rest,
// and shows the dialog itself if the template has WS_VISIBLE.
HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM initParam) {
    std::optional<platform::module::DialogTemplate> read =
        platform::module::ReadDialogTemplate(static_cast<const void*>(dialogTemplate));
    if (!read) {
        return nullptr;
    }
    return platform::dialog::BuildDialog(instance, *read, parent, procedure, initParam,
                                         platform::dialog::Modality::Modeless);
}
