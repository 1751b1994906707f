/*
 * Creates windows of one class and runs their messages through Procedure, which logs each one,
 * offers it to the reactions and falls back on DefWindowProcW. A window procedure has no object of
 * its own, so Procedure finds the test's through the static current_. The constructor sets that
 * pointer and the destructor clears it, so only one TestWindows may live at a time.
 */
#include "TestWindow.h"

#include <algorithm>

namespace platform::window::testing {

TestWindows* TestWindows::current_ = nullptr;

TestWindows::TestWindows() {
    current_ = this;
    WNDCLASSW description{};
    description.lpfnWndProc = Procedure;
    description.lpszClassName = kClassName;
    // Win32 takes a system colour index plus one in place of a brush handle, which keeps null free
    // to mean no brush.
    description.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_WINDOW + 1));
    description.cbWndExtra = 2 * sizeof(LONG_PTR);
    RegisterClassW(&description);
}

TestWindows::~TestWindows() {
    // harness_ is destroyed after this body, so messages sent during its teardown must find
    // neither reactions, whose captures may be gone, nor current_.
    reactions_.clear();
    current_ = nullptr;
}

HWND TestWindows::TopLevel(RECT rect, DWORD style) {
    // Edges become position and size: {100, 100, 150, 150} gives a 50 by 50 window at (100, 100).
    return CreateWindowExW(0, kClassName, u"Top", style, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                           nullptr, nullptr);
}

HWND TestWindows::Child(HWND parent, int id, RECT rect, DWORD style) {
    return CreateWindowExW(0, kClassName, u"Child", style | WS_CHILD, rect.left, rect.top,
                           rect.right - rect.left, rect.bottom - rect.top, parent,
                           reinterpret_cast<HMENU>(static_cast<LONG_PTR>(id)), nullptr, nullptr);
}

void TestWindows::On(HWND window, UINT message, std::function<LRESULT()> action) {
    // Captures by value, since the reaction outlives this call. Returning false passes the message
    // on to earlier reactions.
    React([=](HWND target, UINT received, WPARAM, LPARAM, LRESULT& result) {
        if (received != message || (window != nullptr && target != window)) {
            return false;
        }
        result = action();
        return true;
    });
}

std::vector<Received> TestWindows::Log(std::initializer_list<UINT> watched) const {
    std::vector<Received> selected;
    std::copy_if(log_.begin(), log_.end(), std::back_inserter(selected), [&](const Received& r) {
        return std::find(watched.begin(), watched.end(), r.message) != watched.end();
    });
    return selected;
}

std::vector<UINT> TestWindows::Messages(HWND window, std::initializer_list<UINT> watched) const {
    std::vector<UINT> messages;
    for (const Received& received : Log(watched)) {
        if (received.window == window) {
            messages.push_back(received.message);
        }
    }
    return messages;
}

LRESULT CALLBACK TestWindows::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    TestWindows* self = current_;
    if (self == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // Logging before handling keeps the order right when a reaction sends further messages: they
    // follow the one that caused them.
    self->log_.push_back(Received{window, message, wParam, lParam});
    // A reaction may add reactions; walk a copy, the latest first.
    auto reactions = self->reactions_;
    for (auto it = reactions.rbegin(); it != reactions.rend(); ++it) {
        auto& reaction = *it;
        LRESULT result = 0;
        if (reaction(window, message, wParam, lParam, result)) {
            return result;
        }
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace platform::window::testing
