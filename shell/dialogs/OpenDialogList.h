// The process-wide list of open skinned dialogs, newest last, each with an active flag, so
// that the main frame can bring the current dialog forward. Every operation holds the list's
// lock while it runs.
#pragma once

#include "platform/Windows.h"

namespace shell {

class SkinDialogBase;

class OpenDialogList {
public:
    // Adds the dialog, active, as the newest entry.
    static void Add(SkinDialogBase* dialog);
    // Marks the newest entry of the dialog inactive.
    static void MarkInactive(SkinDialogBase* dialog);
    // Removes the newest entry of the dialog; a dialog that has none is no error.
    static void Remove(SkinDialogBase* dialog);
    // The window of the newest entry when it is active, else null.
    static HWND TopWindow();

    OpenDialogList() = delete;
};

} // namespace shell

// The window of the newest open dialog when it is still active, else null.
HWND GetTopDialogWindow();
