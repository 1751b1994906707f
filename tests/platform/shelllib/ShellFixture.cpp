/*
 * Sets up a recording window and lets tests drive it and read back what it received. The window
 * procedure appends commands, hot keys and key messages to one static list, and CommandsTo and
 * Messages filter that list in order of arrival. The list outlives a single test, so the
 * constructor empties it before it creates the frame. Scripted steps take effect only while
 * RunLoop pumps messages, so tests queue their steps, run the loop and then look at the list.
 */
#include "ShellFixture.h"

namespace shelltest {

namespace {

// Recorded messages end here with 0 and never reach DefWindowProcW, so they cause no default
// action that could add further messages.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
    case WM_HOTKEY:
    case WM_KEYDOWN:
    case WM_KEYUP:
        ShellFixture::received().push_back(Received{window, message, wParam, lParam});
        return 0;
    case WM_GETDLGCODE:
        // The answer to the dialog code query is whatever a test has stored in the window's user
        // data; it is 0 until something is stored.
        return GetWindowLongPtrW(window, GWLP_USERDATA);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

// A window procedure is a plain function without a fixture pointer, so the list has to be
// reachable statically. Being a local static, it is created on first use.
std::vector<Received>& ShellFixture::received() {
    static std::vector<Received> messages;
    return messages;
}

// The harness member is constructed before this body runs, so the window calls below already have
// it in place.
ShellFixture::ShellFixture() {
    received().clear();
    WNDCLASSW description{};
    description.lpfnWndProc = RecordingProc;
    description.lpszClassName = u"Recording";
    RegisterClassW(&description);
    frame = MakeWindow();
}

HWND ShellFixture::MakeWindow(HWND owner) {
    HWND window = CreateWindowExW(0, u"Recording", u"Frame", WS_POPUP | WS_VISIBLE, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr,
                                  nullptr, nullptr);
    SetFocus(window);
    return window;
}

HWND ShellFixture::MakeBar(HWND parent, UINT barId) {
    SHMENUBARINFO info{};
    info.cbSize = 36;
    info.hwndParent = parent;
    info.nToolBarId = barId;
    info.hInstRes = GetModuleHandleW(nullptr);
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
    // handle. If creation fails, the test is marked as failed and goes on with a null bar.
    EXPECT_TRUE(SHCreateMenuBar(&info));
    return info.hwndMB;
}

std::vector<UINT> ShellFixture::CommandsTo(HWND window) const {
    std::vector<UINT> commands;
    for (const Received& message : received()) {
        if (message.window == window && message.message == WM_COMMAND) {
            // The high word of wParam holds a notification code, so the low word alone is the
            // command id.
            commands.push_back(LOWORD(message.wParam));
        }
    }
    return commands;
}

std::vector<Received> ShellFixture::Messages(UINT message) const {
    std::vector<Received> found;
    for (const Received& each : received()) {
        if (each.message == message) {
            found.push_back(each);
        }
    }
    return found;
}

void ShellFixture::RunLoop() {
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT, and that is what ends this loop.
    while (GetMessageW(&msg, nullptr, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

} // namespace shelltest
