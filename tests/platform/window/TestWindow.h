// Windows for the window manager's tests: one class whose procedure records every message
// and lets a test react to any of them.
#pragma once

#include "platform/harness/Harness.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace platform::window::testing {

struct Received {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// A reaction returns true when it handled the message (its result in `result`); the latest
// reaction added is asked first.
using Reaction = std::function<bool(HWND, UINT, WPARAM, LPARAM, LRESULT& result)>;

class TestWindows {
public:
    static constexpr const char16_t* kClassName = u"TestWindow";

    // Registers the class inside a fresh harness.
    TestWindows();
    ~TestWindows();

    harness::Harness& Harness() { return harness_; }

    HWND TopLevel(RECT rect = RECT{0, 20, 176, 200}, DWORD style = WS_VISIBLE);
    HWND Child(HWND parent, int id, RECT rect, DWORD style = WS_VISIBLE);

    void React(Reaction reaction) { reactions_.push_back(std::move(reaction)); }
    // Reacts to one message of one window (any window when window is null).
    void On(HWND window, UINT message, std::function<LRESULT()> action);

    // The received messages from the watched set, in order.
    std::vector<Received> Log(std::initializer_list<UINT> watched) const;
    std::vector<UINT> Messages(HWND window, std::initializer_list<UINT> watched) const;
    void ClearLog() { log_.clear(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    harness::Harness harness_;
    std::vector<Reaction> reactions_;
    std::vector<Received> log_;
    static TestWindows* current_;
};

} // namespace platform::window::testing
