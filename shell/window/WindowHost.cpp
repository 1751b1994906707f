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
    if (window_ == nullptr) {
        return;
    }
    if (!ownsWindow_) {
        Unsubclass();
        return;
    }
    // The host's own window must not outlive its host: its procedure would find nobody.
    HWND window = window_;
    Unbind();
    DestroyWindow(window);
}

WindowHost* WindowHost::FromWindow(HWND window) {
    auto found = Bindings().find(window);
    return found == Bindings().end() ? nullptr : found->second;
}

bool WindowHost::Subclass(HWND window) {
    if (!IsWindow(window) || window_ != nullptr) {
        return false;
    }
    WindowHost* below = FromWindow(window);
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure)));
    if (previous == nullptr) {
        return false;
    }
    Bind(window, previous, below);
    return true;
}

void WindowHost::Unsubclass() {
    if (window_ == nullptr || ownsWindow_) {
        return;
    }
    HWND window = window_;
    WNDPROC previous = previous_;
    bool lowestOnTop = FromWindow(window) == this && below_ == nullptr;
    Unbind();
    // A host in the middle of a stack leaves the window procedure to the hosts above it.
    if (lowestOnTop && previous != nullptr && IsWindow(window)) {
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    }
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
    if (below_ != nullptr) {
        return below_->Dispatch(message, wParam, lParam);
    }
    if (previous_ != nullptr) {
        return CallWindowProcW(previous_, window_, message, wParam, lParam);
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void WindowHost::Bind(HWND window, WNDPROC previous, WindowHost* below) {
    assert(window_ == nullptr);
    window_ = window;
    previous_ = previous;
    below_ = below;
    Bindings()[window] = this;
}

// Takes this host out of its window's stack; the host above it, if any, takes its place.
void WindowHost::Unbind() {
    auto found = Bindings().find(window_);
    if (found != Bindings().end() && found->second == this) {
        if (below_ != nullptr) {
            found->second = below_;
        } else {
            Bindings().erase(found);
        }
    } else if (found != Bindings().end()) {
        for (WindowHost* above = found->second; above != nullptr; above = above->below_) {
            if (above->below_ == this) {
                above->below_ = below_;
                above->previous_ = previous_;
                break;
            }
        }
    }
    window_ = nullptr;
    previous_ = nullptr;
    below_ = nullptr;
}

LRESULT WindowHost::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    HWND window = window_;
    if (message == WM_NCDESTROY) {
        // The hosts below see the message, and end their bindings, first.
        LRESULT result = CallDefault(message, wParam, lParam);
        Unbind();
        OnWindowGone();
        return result;
    }
    LRESULT result = 0;
    if (OnMessage(message, wParam, lParam, result)) {
        return result;
    }
    // OnMessage may have ended the binding (Unsubclass, or the window destroyed meanwhile).
    if (window_ != window) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return CallDefault(message, wParam, lParam);
}

LRESULT CALLBACK WindowHost::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowHost* host = FromWindow(window);
    if (host == nullptr && message == WM_NCCREATE && hostBeingCreated != nullptr) {
        host = hostBeingCreated;
        hostBeingCreated = nullptr;
        host->Bind(window, nullptr, nullptr);
        host->ownsWindow_ = true;
    }
    if (host == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return host->Dispatch(message, wParam, lParam);
}

} // namespace shell
