// The SDL screen's sleep on an X server: one poll on the server's connection and on a wake-up
// descriptor of its own, the connection read only once before it. SDL's own wait reads the
// connection about fourteen times per wake-up (each pump asks Xlib twice whether events came);
// here a wake-up that brings nothing from the server reads it once, and SDL pumps only when
// the server did send something.
#pragma once

#include <memory>

struct SDL_Window;
struct _XDisplay;

namespace platform::display {

class ConnectionWait {
public:
    // For a window on an X server; nullptr for any other, whose screen waits in SDL.
    static std::unique_ptr<ConnectionWait> ForWindow(SDL_Window* window);
    ~ConnectionWait();
    ConnectionWait(const ConnectionWait&) = delete;
    ConnectionWait& operator=(const ConnectionWait&) = delete;

    enum class Outcome {
        Input,    // the server sent something (or a signal came): SDL has events to pump
        Woken,    // Wake, from any thread; the connection stayed quiet
        TimedOut, // the time was up; the connection stayed quiet
        Failed,   // the poll itself failed: wait some other way
    };
    // Sleeps for at most timeoutMs milliseconds (negative: without a limit).
    Outcome Sleep(int timeoutMs);
    // Safe from any thread: ends the sleep under way, or the next one.
    void Wake();

private:
    ConnectionWait(_XDisplay* display, int wakeUp);

    _XDisplay* display_;
    int wakeUp_; // an eventfd: a count of wake-ups, read back to zero by the sleep
};

} // namespace platform::display
