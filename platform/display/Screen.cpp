#include "platform/display/Screen.h"

#include "platform/display/HeadlessScreen.h"

namespace platform::display {

namespace {

Screen* installed = nullptr;

} // namespace

Screen::Screen() : pixels_(kScreenWidth, kScreenHeight) {}

void Install(Screen* screen) {
    installed = screen;
}

Screen& Current() {
    if (installed == nullptr) {
        static HeadlessScreen fallback;
        installed = &fallback;
    }
    return *installed;
}

} // namespace platform::display
