/*
 * Keeps the handle table that turns an HWND into a window object, along with the desktop at the
 * root of the window tree. Adopt enters a window under a fresh handle, lookups go through the
 * table, and Forget drops the table's reference. The single manager and its desktop are both built
 * on first use, and Reset empties the state around the desktop without replacing it.
 */
#include "platform/window/WindowManager.h"

#include "platform/display/Screen.h"
#include "platform/kernel/LastError.h"
#include "platform/window/Window.h"

#include <algorithm>

namespace platform::window {

namespace {

// Handles step by four so that they look like the aligned pointers that they stand for.
constexpr ULONG_PTR kHandleStep = 4;

} // namespace

// Handles come from a counter that only moves forward: the first is 0x10000, the next 0x10004.
// Forget does not give a number back.
HWND WindowManager::Adopt(const WindowRef& window) {
    auto handle = reinterpret_cast<HWND>(nextHandle_);
    nextHandle_ += kHandleStep;
    window->handle = handle;
    handles_.emplace(reinterpret_cast<ULONG_PTR>(handle), window);
    return handle;
}

void WindowManager::Forget(HWND handle) {
    handles_.erase(reinterpret_cast<ULONG_PTR>(handle));
}

// The raw pointer owns nothing and is good only while some reference to the window remains. Code
// that may destroy the window while using it should take Hold's shared reference instead.
Window* WindowManager::Find(HWND handle) const {
    auto found = handles_.find(reinterpret_cast<ULONG_PTR>(handle));
    return found == handles_.end() ? nullptr : found->second.get();
}

WindowRef WindowManager::Hold(HWND handle) const {
    auto found = handles_.find(reinterpret_cast<ULONG_PTR>(handle));
    return found == handles_.end() ? nullptr : found->second;
}

std::size_t WindowManager::ProgramWindowCount() const {
    return static_cast<std::size_t>(
        std::count_if(handles_.begin(), handles_.end(), [&](const auto& entry) {
            return entry.second != desktop_ && !entry.second->desktopBar;
        }));
}

Window& WindowManager::Desktop() {
    if (desktop_ == nullptr) {
        desktop_ = std::make_shared<Window>();
        auto desktopClass = std::make_shared<ClassEntry>();
        desktopClass->name = u"Desktop";
        desktopClass->description.lpfnWndProc = DefWindowProcW;
        // A class brush may be a system colour index plus one; the one is added because a null
        // brush means that no background is painted.
        desktopClass->description.hbrBackground =
            reinterpret_cast<HBRUSH>(static_cast<ULONG_PTR>(COLOR_BACKGROUND + 1));
        // This points into the entry's own string, so the name must be set first and left
        // unchanged afterwards.
        desktopClass->description.lpszClassName = desktopClass->name.c_str();
        desktop_->windowClass = desktopClass;
        desktop_->procedure = DefWindowProcW;
        desktop_->style = WS_VISIBLE;
        desktop_->rect = RECT{0, 0, display::kScreenWidth, display::kScreenHeight};
        Adopt(desktop_);
    }
    return *desktop_;
}

void WindowManager::Reset() {
    Window& desktop = Desktop();
    // Takes the front child afresh each time, since destroying one window may remove others too.
    // The loop ends only because a destroyed window leaves this list. It runs before the clearing
    // below, so that anything the window procedures post or change meanwhile is wiped as well.
    while (!desktop.children.empty()) {
        DestroyWindow(desktop.children.front()->handle);
    }
    posted.clear();
    quitPosted = false;
    quitCode = 0;
    timersSincePaint = 0;
    timers.Clear();
    hotKeys.clear();
    focus = capture = active = nullptr;
    lastMessage = MSG{};
    painted = gdi::Region();
    beeps = 0;
    statusBar = nullptr;
    keyCharacters.assign(keyCharacters.size(), 0);
    keysDown.reset();
    desktop.update = gdi::Region();
    desktop.erasePending = false;
}

WindowManager& Manager() {
    static WindowManager manager;
    return manager;
}

Window* Lookup(HWND handle) {
    Window* window = handle == nullptr ? nullptr : Manager().Find(handle);
    if (window == nullptr) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return window;
}

} // namespace platform::window
