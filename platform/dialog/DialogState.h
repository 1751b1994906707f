// What the dialog manager keeps for each dialog besides its window: the template's font,
// whether it runs modally and how it ended, and the control that had the focus when the
// dialog was last deactivated.
#pragma once

#include "platform/WinTypes.h"

#include <memory>

namespace platform::dialog {

enum class Modality { Modeless, Modal };

struct DialogState {
    ~DialogState();

    Modality modality = Modality::Modeless;
    HFONT font = nullptr; // owned
    bool ended = false;
    INT_PTR result = 0;
    HWND savedFocus = nullptr;
};

// A shared reference, so that a modal loop still reads the result after the window went.
std::shared_ptr<DialogState> AddDialog(HWND dialog);
std::shared_ptr<DialogState> FindDialog(HWND dialog);
void ForgetDialog(HWND dialog);

} // namespace platform::dialog
