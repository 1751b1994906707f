// Builds a dialog window and its controls from a template read by the module layer, and runs
// a modal dialog's loop. The Win32-shaped functions of Dialog.h read their templates and call
// these; tests may hand over templates written in code.
#pragma once

#include "platform/dialog/Dialog.h"
#include "platform/dialog/DialogState.h"
#include "platform/module/DialogTemplate.h"

namespace platform::dialog {

// The dialog after WM_INITDIALOG; null (with the last error set) when a control cannot be
// made, for example one of an unknown class.
HWND BuildDialog(HINSTANCE instance, const module::DialogTemplate& dialogTemplate, HWND parent,
                 DLGPROC procedure, LPARAM initParam, Modality modality);
INT_PTR RunModalDialog(HINSTANCE instance, const module::DialogTemplate& dialogTemplate, HWND owner,
                       DLGPROC procedure, LPARAM initParam);

} // namespace platform::dialog
