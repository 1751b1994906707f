/*
 * Maps each dialog's window handle to its DialogState. AddDialog enters a fresh state, FindDialog
 * hands out shared references, and ForgetDialog drops only the map's own reference.
 */
#include "platform/dialog/DialogState.h"

#include "platform/gdi/Gdi.h"

#include <unordered_map>

namespace platform::dialog {

namespace {

std::unordered_map<HWND, std::shared_ptr<DialogState>>& Dialogs() {
    static std::unordered_map<HWND, std::shared_ptr<DialogState>> dialogs;
    return dialogs;
}

} // namespace

// Runs when the last reference goes, which may be later than ForgetDialog.
DialogState::~DialogState() {
    if (font != nullptr) {
        DeleteObject(font);
    }
}

std::shared_ptr<DialogState> AddDialog(HWND dialog) {
    auto state = std::make_shared<DialogState>();
    Dialogs()[dialog] = state;
    return state;
}

std::shared_ptr<DialogState> FindDialog(HWND dialog) {
    auto found = Dialogs().find(dialog);
    return found == Dialogs().end() ? nullptr : found->second;
}

void ForgetDialog(HWND dialog) {
    Dialogs().erase(dialog);
}

} // namespace platform::dialog
