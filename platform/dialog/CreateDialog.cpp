// Modeless dialogs, from a template pointer or a template looked up by name.

#include "platform/dialog/DialogBuilder.h"

namespace {

HWND BuildModeless(HINSTANCE instance,
                   const std::optional<platform::module::DialogTemplate>& dialogTemplate,
                   HWND parent, DLGPROC procedure, LPARAM initParam) {
    if (!dialogTemplate) {
        return nullptr;
    }
    return platform::dialog::BuildDialog(instance, *dialogTemplate, parent, procedure, initParam,
                                         platform::dialog::Modality::Modeless);
}

} // namespace

HWND CreateDialogIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND parent,
                                DLGPROC procedure, LPARAM initParam) {
    return BuildModeless(
        instance, platform::module::ReadDialogTemplate(static_cast<const void*>(dialogTemplate)),
        parent, procedure, initParam);
}

HWND CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent, DLGPROC procedure,
                        LPARAM initParam) {
    return BuildModeless(instance, platform::module::LoadDialogTemplate(instance, templateName),
                         parent, procedure, initParam);
}
