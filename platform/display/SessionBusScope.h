// The session bus SDL asks for as it starts. SDL looks for the desktop's message bus at every
// start (to keep the screen saver off and to reach an IBus or Fcitx input method). libdbus
// finds it in DBUS_SESSION_BUS_ADDRESS, else at $XDG_RUNTIME_DIR/bus; without either it
// "autolaunches": it forks and runs dbus-launch, which asks the X display for a bus. Where no
// dbus-launch is installed, that fork and the search of every PATH folder can only fail,
// milliseconds of every start on a desktop without a session bus. While SDL starts there, a
// SessionBusScope names the runtime folder's bus instead, which is not there either: libdbus
// gives up at once and SDL goes on exactly as after a failed autolaunch (the screen saver
// kept off through the X server, text typed through the X input method, dead keys and all).
#pragma once

#include <string>

namespace platform::display {

class SessionBusScope {
public:
    // Names the runtime folder's bus in DBUS_SESSION_BUS_ADDRESS when autolaunching is all
    // libdbus could try (the variable unset, nothing at $XDG_RUNTIME_DIR/bus) and no
    // dbus-launch can run; otherwise changes nothing.
    SessionBusScope();
    // Takes the address back out, so that the programs the program opens never see it.
    ~SessionBusScope();
    SessionBusScope(const SessionBusScope&) = delete;
    SessionBusScope& operator=(const SessionBusScope&) = delete;

    // Whether the scope named the address.
    bool Named() const { return named_; }

private:
    bool named_ = false;
};

// Whether an executable dbus-launch is where libdbus runs it from: its own folder, then each
// folder of the search path (unset: the C library's default, /bin and /usr/bin).
bool DbusLaunchInstalled(const char* searchPath);

} // namespace platform::display
