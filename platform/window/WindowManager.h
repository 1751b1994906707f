// The state of the window manager: the handle table, the desktop at the root of the window
// tree, the classes, the message queue, the timers, focus, capture and activation.
//
#pragma once

#include "platform/gdi/Region.h"
#include "platform/window/ClassTable.h"
#include "platform/window/TimerTable.h"
#include "platform/window/WindowObject.h"

#include <bitset>
#include <deque>
#include <thread>
#include <unordered_map>

namespace platform::window {

struct HotKey {
    HWND window;
    int id;
    UINT modifiers;
    UINT key;
};

class WindowManager {
public:
    // Handles. A handle is never given out twice, so a stale handle stays invalid.
    HWND Adopt(const WindowRef& window);
    void Forget(HWND handle);
    Window* Find(HWND handle) const;
    WindowRef Hold(HWND handle) const;
    Window& Desktop();
    // Windows not yet destroyed, except the desktop and its bars, which outlive any program.
    std::size_t ProgramWindowCount() const;

    // Destroys every window and forgets the queue, the timers and the input state. The
    // classes stay registered.
    void Reset();

    // The GUI thread: the one that first used the window manager. Other threads reach it
    // only through OtherThreads.h.
    const std::thread::id thread = std::this_thread::get_id();
    ClassTable classes;
    TimerTable timers;
    std::deque<MSG> posted;
    bool quitPosted = false;
    int quitCode = 0;
    unsigned timersSincePaint = 0;
    std::vector<HotKey> hotKeys;
    Window* focus = nullptr;
    // What the focus last answered on whether it edits text (see Input.cpp).
    struct TextFocus {
        HWND window = nullptr;
        WNDPROC procedure = nullptr;
        bool edits = false;
    } textFocus;
    Window* capture = nullptr;
    Window* active = nullptr;
    MSG lastMessage{};
    gdi::Region painted; // screen area painted since the last present
    unsigned beeps = 0;
    HWND statusBar = nullptr;
    std::vector<WCHAR> keyCharacters = std::vector<WCHAR>(256, 0);
    std::bitset<256> keysDown;

private:
    std::unordered_map<ULONG_PTR, WindowRef> handles_;
    ULONG_PTR nextHandle_ = 0x10000;
    WindowRef desktop_;
};

// The process's window manager (one GUI thread).
WindowManager& Manager();

// The window of a handle, with the last error set when it names no window.
Window* Lookup(HWND handle);

} // namespace platform::window
