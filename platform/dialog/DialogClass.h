// The window class of dialogs: DefDlgProcW as its procedure and the extra bytes of
// DWLP_MSGRESULT, DWLP_DLGPROC and DWLP_USER.
#pragma once

#include "platform/WinTypes.h"

namespace platform::dialog {

constexpr const WCHAR* kDialogClassName = u"Dialog";

// Registers the class unless it is registered already.
void EnsureDialogClass();

} // namespace platform::dialog
