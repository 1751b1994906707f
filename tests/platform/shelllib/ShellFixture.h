// A harness with a top-level "frame" window that records the messages the shell library
// sends it, and a way to run a script through the program's own loop.
#pragma once

#include "platform/Windows.h"
#include "platform/harness/Harness.h"
#include "platform/harness/Script.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelltest {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class ShellFixture : public ::testing::Test {
public:
    // Every recorded message since the fixture began or last forgot.
    static std::vector<Received>& received();

protected:
    ShellFixture();

    // A visible top-level window of the recording class, focused.
    HWND MakeWindow(HWND owner = nullptr);
    // SHCreateMenuBar with a bar of the program's own resources.
    HWND MakeBar(HWND parent, UINT barId);
    // The commands (low word of WM_COMMAND) that reached a window, in order.
    std::vector<UINT> CommandsTo(HWND window) const;
    std::vector<Received> Messages(UINT message) const;
    void Forget() { received().clear(); }

    platform::harness::Script NewScript() {
        return platform::harness::Script(harness.Screen(), harness.Clock());
    }
    // Runs the program's loop until the script has run out.
    void RunLoop();

    platform::harness::Harness harness;
    HWND frame = nullptr;
};

} // namespace shelltest
