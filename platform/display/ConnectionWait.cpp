#include "platform/display/ConnectionWait.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace platform::display {

std::unique_ptr<ConnectionWait> ConnectionWait::ForWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    int wakeUp = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wakeUp < 0) {
        return nullptr;
    }
    return std::unique_ptr<ConnectionWait>(new ConnectionWait(info.info.x11.display, wakeUp));
}

ConnectionWait::ConnectionWait(_XDisplay* display, int wakeUp)
    : display_(display), wakeUp_(wakeUp) {}

ConnectionWait::~ConnectionWait() {
    close(wakeUp_);
}

ConnectionWait::Outcome ConnectionWait::Sleep(int timeoutMs) {
    // Requests still buffered go out, and events Xlib or XCB already read (with the reply to
    // the last present, say) count as input: the poll would not see them.
    if (XEventsQueued(display_, QueuedAfterFlush) > 0) {
        return Outcome::Input;
    }
    pollfd watched[] = {{ConnectionNumber(display_), POLLIN, 0}, {wakeUp_, POLLIN, 0}};
    if (poll(watched, 2, timeoutMs) < 0) {
        // A signal may have asked SDL to quit: its pump turns that into an event.
        return errno == EINTR ? Outcome::Input : Outcome::Failed;
    }
    if (watched[1].revents != 0) {
        std::uint64_t count = 0;
        [[maybe_unused]] ssize_t read = ::read(wakeUp_, &count, sizeof count);
    }
    // A hang-up or an error of the connection is input too: SDL's pump reports it.
    if (watched[0].revents != 0) {
        return Outcome::Input;
    }
    return watched[1].revents != 0 ? Outcome::Woken : Outcome::TimedOut;
}

void ConnectionWait::Wake() {
    std::uint64_t one = 1;
    // A full count (never in practice) already wakes the sleep.
    [[maybe_unused]] ssize_t written = write(wakeUp_, &one, sizeof one);
}

} // namespace platform::display
