// What the shell library shows and was asked, for the harness and the simulator: the soft
// keys on screen, the message boxes shown, and the "open" requests the headless screen
// recorded instead of running them.
#pragma once

#include "platform/WinTypes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform::shelllib {

struct SoftKeyState {
    std::u16string text; // empty when the key is absent
    bool enabled = false;
};

// The left and right keys of the visible bar (absent keys when no bar shows).
std::array<SoftKeyState, 2> VisibleSoftKeys();

struct OpenRequest {
    std::string file;      // the argument xdg-open would have had
    std::string directory; // where it would have run; empty for the current folder
    int show = 0;
};

// The recorded requests since the last call.
std::vector<OpenRequest> TakeOpenRequests();
void RecordOpenRequest(OpenRequest request);

struct ShownMessageBox {
    HWND owner = nullptr; // as the caller passed it
    std::u16string caption;
    std::u16string text;

    bool operator==(const ShownMessageBox&) const = default;
};

// The message boxes opened since the last call, each recorded as it opens.
std::vector<ShownMessageBox> TakeShownMessageBoxes();
void RecordShownMessageBox(ShownMessageBox box);

// The message that an open message box window shows; nothing for any other window.
std::optional<std::u16string> MessageBoxMessage(HWND window);

} // namespace platform::shelllib
