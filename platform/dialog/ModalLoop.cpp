// Modal dialogs: the owner is disabled, the dialog runs the message loop until EndDialog,
// then the owner is enabled again before the dialog goes, so that it takes the activation
// back. The loop blocks in GetMessageW like any other; EndDialog posts a WM_NULL so that a
// dialog ended from outside a message (a timer procedure, a script step) wakes it.

#include "platform/dialog/DialogBuilder.h"
#include "platform/kernel/LastError.h"
#include "platform/module/Module.h"

namespace platform::dialog {

namespace {

HWND TopLevelOf(HWND window) {
    while (window != nullptr && (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) != 0) {
        window = GetParent(window);
    }
    return window;
}

void RunLoop(HWND dialog, const DialogState& state) {
    MSG msg{};
    while (!state.ended && IsWindow(dialog)) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == -1) {
            return;
        }
        if (got == FALSE) {
            // The program is quitting: the dialog ends, and so must the caller's loop.
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        if (!IsDialogMessageW(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }
}

INT_PTR RunTemplate(HINSTANCE instance, const std::optional<module::DialogTemplate>& parsed,
                    HWND owner, DLGPROC procedure, LPARAM initParam) {
    if (!parsed) {
        return -1;
    }
    return RunModalDialog(instance, *parsed, owner, procedure, initParam);
}

} // namespace

INT_PTR RunModalDialog(HINSTANCE instance, const module::DialogTemplate& dialogTemplate, HWND owner,
                       DLGPROC procedure, LPARAM initParam) {
    HWND ownerWindow = TopLevelOf(owner);
    bool disablesOwner = ownerWindow != nullptr && IsWindowEnabled(ownerWindow);
    if (disablesOwner) {
        EnableWindow(ownerWindow, FALSE);
    }
    HWND dialog =
        BuildDialog(instance, dialogTemplate, ownerWindow, procedure, initParam, Modality::Modal);
    std::shared_ptr<DialogState> state = dialog != nullptr ? FindDialog(dialog) : nullptr;
    if (state != nullptr) {
        if (!state->ended) {
            ShowWindow(dialog, SW_SHOW);
        }
        RunLoop(dialog, *state);
    }
    if (disablesOwner) {
        EnableWindow(ownerWindow, TRUE);
    }
    if (dialog != nullptr) {
        DestroyWindow(dialog);
    }
    if (state == nullptr) {
        return -1;
    }
    return state->ended ? state->result : 0;
}

} // namespace platform::dialog

using platform::dialog::FindDialog;

INT_PTR DialogBoxIndirectParamW(HINSTANCE instance, LPCDLGTEMPLATEW dialogTemplate, HWND owner,
                                DLGPROC procedure, LPARAM initParam) {
    return platform::dialog::RunTemplate(
        instance, platform::module::ReadDialogTemplate(static_cast<const void*>(dialogTemplate)),
        owner, procedure, initParam);
}

INT_PTR DialogBoxParamW(HINSTANCE instance, LPCWSTR templateName, HWND owner, DLGPROC procedure,
                        LPARAM initParam) {
    return platform::dialog::RunTemplate(
        instance, platform::module::LoadDialogTemplate(instance, templateName), owner, procedure,
        initParam);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
    auto state = FindDialog(dialog);
    if (state == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    state->ended = true;
    state->result = result;
    if (state->modality == platform::dialog::Modality::Modeless) {
        ShowWindow(dialog, SW_HIDE);
    } else {
        PostMessageW(dialog, WM_NULL, 0, 0);
    }
    return TRUE;
}
