/*
 * Carries messages to window procedures, either at once through Send or by way of the manager's
 * posted queue. The exported functions turn handles into windows and then rely on Send, which
 * checks the receiver and keeps it in existence during the call. Posting from a thread other than
 * the GUI thread takes a separate route.
 */
#include "platform/window/Dispatch.h"

#include "platform/clock/Clock.h"
#include "platform/kernel/LastError.h"
#include "platform/window/OtherThreads.h"
#include "platform/window/WindowManager.h"

#include <algorithm>

namespace platform::window {

LRESULT Send(Window& window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Holding goes by handle, so a window the manager no longer knows gives null here and the
    // message is answered with 0.
    WindowRef held = Manager().Hold(window.handle);
    if (held == nullptr || !held->IsAlive() || held->procedure == nullptr) {
        return 0;
    }
    return held->procedure(held->handle, message, wParam, lParam);
}

void Post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    Manager().posted.push_back(MSG{window, message, wParam, lParam, GetTickCount(), {}});
}

void PurgePosted(HWND window) {
    std::erase_if(Manager().posted, [&](const MSG& msg) { return msg.hwnd == window; });
}

} // namespace platform::window

using platform::window::Lookup;
using platform::window::Manager;

LRESULT SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    platform::window::Window* target = Lookup(window);
    return target == nullptr ? 0 : platform::window::Send(*target, message, wParam, lParam);
}

BOOL PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Another thread cannot look at the windows: its message waits apart until the GUI
    // thread takes it, and goes nowhere if the window is gone by then.
    if (!platform::window::IsGuiThread()) {
        platform::window::PostFromOtherThread(window, message, wParam, lParam);
        return TRUE;
    }
    // A null window is accepted and queues a message that belongs to no window.
    if (window != nullptr && Lookup(window) == nullptr) {
        return FALSE;
    }
    platform::window::Post(window, message, wParam, lParam);
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    // Quitting is a flag and not a queue entry, so a second call merely replaces the exit code.
    Manager().quitPosted = true;
    Manager().quitCode = exitCode;
}

LRESULT CallWindowProcW(WNDPROC procedure, HWND window, UINT message, WPARAM wParam,
                        LPARAM lParam) {
    if (procedure == nullptr) {
        return 0;
    }
    platform::window::WindowRef held = Manager().Hold(window);
    return procedure(window, message, wParam, lParam);
}

LRESULT DispatchMessageW(const MSG* msg) {
    if (msg == nullptr) {
        return 0;
    }
    // A timer with its own procedure has the address in lParam. It is called directly, bypassing
    // the window procedure, and so works with a null window too.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto procedure = reinterpret_cast<TIMERPROC>(msg->lParam);
        procedure(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    return msg->hwnd == nullptr ? 0
                                : SendMessageW(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD GetMessagePos() {
    const POINT& pt = Manager().lastMessage.pt;
    // x goes into the low word and y into the high word: x = 300, y = 20 gives 20 * 65536 + 300 =
    // 1311020.
    return static_cast<DWORD>(MAKELONG(pt.x, pt.y));
}

LONG GetMessageTime() {
    return static_cast<LONG>(Manager().lastMessage.time);
}
