/*
 * Pumps messages until the caller's test, asked before each GetMessageW, turns true. On WM_QUIT
 * the exit code is carried over into the reposted message.
 */
#include "platform/menu/ModalLoop.h"

#include "platform/window/Window.h"

namespace platform::menu {

bool RunModalLoop(const std::function<bool()>& finished) {
    MSG msg;
    while (!finished()) {
        if (!GetMessageW(&msg, nullptr, 0, 0)) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return false;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

} // namespace platform::menu
