// Templates written in code, an owner window, and a dialog procedure that tests program.
#pragma once

#include "platform/Windows.h"
#include "platform/dialog/DialogBuilder.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Script.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::dialog::testing {

module::DialogItemTemplate Item(std::u16string className, int id, DWORD style, SHORT x, SHORT y,
                                SHORT cx, SHORT cy, std::u16string text = u"");
module::DialogTemplate Template(std::vector<module::DialogItemTemplate> items,
                                DWORD style = WS_POPUP | DS_SETFONT);

// What the test's dialog procedure does with a message: return a value to handle it, or
// nothing to leave it to the default dialog handling.
using Reaction = std::function<std::optional<INT_PTR>(HWND, UINT, WPARAM, LPARAM)>;

class DialogTest {
public:
    DialogTest();
    ~DialogTest();

    harness::Harness& Harness() { return harness_; }
    harness::Script& Script() { return script_; }
    HWND Owner() const { return owner_; }
    void React(Reaction reaction) { reaction_ = std::move(reaction); }
    // Every message the dialog procedure received, in order.
    const std::vector<UINT>& Received() const { return received_; }

    static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

private:
    harness::Harness harness_;
    harness::Script script_;
    HWND owner_ = nullptr;
    Reaction reaction_;
    std::vector<UINT> received_;
    static DialogTest* current_;
};

} // namespace platform::dialog::testing
