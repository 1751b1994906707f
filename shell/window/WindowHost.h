// Binds one window to one C++ object. A host either subclasses a window that exists already
// (a control of a dialog) or creates its own window of a class registered under a generated
// name; from then on the window's messages reach OnMessage first, and whatever it leaves
// goes to the window's previous procedure (or DefWindowProcW).
//
// Hosts stack: a host that subclasses a window that has one already sees its messages first,
// and what it leaves goes to the host below it. The binding ends with WM_NCDESTROY, or
// earlier when the host is destroyed: then a subclassed window gets its previous procedure
// back (or the host above it takes the place of the one that goes). Exceptions thrown by OnMessage
// are not caught here: hosts that must drop them catch them in their own handlers.
#pragma once

#include "platform/Windows.h"

namespace shell {

class WindowHost {
public:
    WindowHost() = default;
    virtual ~WindowHost();
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    HWND Window() const { return window_; }
    // The host that sees the window's messages first, or nullptr.
    static WindowHost* FromWindow(HWND window);

    // Subclasses an existing window, above any host it has; false when it is no window or
    // this host is bound already.
    bool Subclass(HWND window);
    // Gives a subclassed window its previous procedure back and forgets it.
    void Unsubclass();
    // Creates this host's own window, of a class registered for the hosts under a generated
    // name with the given class style and background brush. Null on failure.
    HWND CreateHostWindow(HWND parent, const RECT& rect, DWORD style, DWORD exStyle = 0,
                          UINT id = 0, LPCWSTR text = u"", UINT classStyle = 0,
                          HBRUSH background = nullptr);

protected:
    // Handles a message; returns true and sets result when it is handled here.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
    // The host below, else the window's previous procedure, or DefWindowProcW for the
    // host's own windows.
    LRESULT CallDefault(UINT message, WPARAM wParam, LPARAM lParam);
    // Called once the window is gone (after WM_NCDESTROY), with the binding already ended.
    virtual void OnWindowGone() {}

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void Bind(HWND window, WNDPROC previous, WindowHost* below);
    void Unbind();

    HWND window_ = nullptr;
    WNDPROC previous_ = nullptr;  // used by the lowest host of a window only
    WindowHost* below_ = nullptr; // the host that subclassed the window before this one
    bool ownsWindow_ = false;     // the window was made by CreateHostWindow
};

} // namespace shell
