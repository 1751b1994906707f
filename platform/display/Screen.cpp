#include "platform/display/Screen.h"

#include "platform/display/HeadlessScreen.h"

#include <mutex>

namespace platform::display {

namespace {

// Written on the GUI thread only, always under the lock, so that another thread's wake-up
// never meets a screen being uninstalled.
Screen* installed = nullptr;
std::mutex installing;

} // namespace

Screen::Screen() : pixels_(kScreenWidth, kScreenHeight) {}

void Install(Screen* screen) {
    std::lock_guard lock(installing);
    installed = screen;
}

Screen& Current() {
    if (installed == nullptr) {
        static HeadlessScreen fallback;
        Install(&fallback);
    }
    return *installed;
}

void WakeCurrent() {
    std::lock_guard lock(installing);
    if (installed != nullptr) {
        installed->Wake();
    }
}

} // namespace platform::display
