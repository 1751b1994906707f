#include "shell/window/WindowHost.h"

#include "shell/window/GeneratedClass.h"

#include <cassert>
#include <unordered_map>

namespace shell {

namespace {

// Every live binding. The GUI runs on one thread, so the map needs no lock.
std::unordered_map<HWND, WindowHost*>& Bindings() {
    static std::unordered_map<HWND, WindowHost*> bindings;
    return bindings;
}

// The host that CreateHostWindow is creating a window for: WM_NCCREATE binds it.
thread_local WindowHost* hostBeingCreated = nullptr;

} // namespace

WindowHost::~WindowHost() {
    if (window_ != nullptr && previous_ != nullptr) {
        Unsubclass();
    } else if (window_ != nullptr) {
        // The host's own window must not outlive its host: its procedure would find nobody.
        HWND window = window_;
        Unbind();
        DestroyWindow(window);
    }
}

WindowHost* WindowHost::FromWindow(HWND window) {
    auto found = Bindings().find(window);
    return found == Bindings().end() ? nullptr : found->second;
}

bool WindowHost::Subclass(HWND window) {
    if (!IsWindow(window) || FromWindow(window) != nullptr || window_ != nullptr) {
        return false;
    }
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    if (previous == nullptr) {
        return false;
    }
    Bind(window, previous);
    return true;
}

void WindowHost::Unsubclass() {
    if (window_ == nullptr || previous_ == nullptr) {
        return;
    }
    if (IsWindow(window_)) {
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
    }
    Unbind();
}

HWND WindowHost::CreateHostWindow(HWND parent, const RECT& rect, DWORD style, DWORD exStyle,
                                  UINT id, LPCWSTR text, UINT classStyle, HBRUSH background) {
    LPCWSTR className = GeneratedClass(&Procedure, classStyle, background);
    if (className == nullptr || window_ != nullptr) {
        return nullptr;
    }
    hostBeingCreated = this;
    HWND window =
        CreateWindowExW(exStyle, className, text, style, rect.left, rect.top,
                        rect.right - rect.left, rect.bottom - rect.top, parent,
                        reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    hostBeingCreated = nullptr;
    return window;
}

LRESULT WindowHost::CallDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    if (previous_ != nullptr) {
        return CallWindowProcW(previous_, window_, message, wParam, lParam);
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void WindowHost::Bind(HWND window, WNDPROC previous) {
    assert(window_ == nullptr);
    window_ = window;
    previous_ = previous;
    Bindings()[window] = this;
}

void WindowHost::Unbind() {
    Bindings().erase(window_);
    window_ = nullptr;
    previous_ = nullptr;
}

LRESULT CALLBACK WindowHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowHost* host = FromWindow(window);
    if (host == nullptr && message == WM_NCCREATE && hostBeingCreated != nullptr) {
        host = hostBeingCreated;
        hostBeingCreated = nullptr;
        host->Bind(window, nullptr);
    }
    if (host == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        LRESULT result = host->CallDefault(message, wParam, lParam);
        host->Unbind();
        host->OnWindowGone();
        return result;
    }
    LRESULT result = 0;
    if (host->OnMessage(message, wParam, lParam, result)) {
        return result;
    }
    // OnMessage may have ended the binding (Unsubclass, or the window destroyed meanwhile).
    if (FromWindow(window) != host) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return host->CallDefault(message, wParam, lParam);
}

} // namespace shell
