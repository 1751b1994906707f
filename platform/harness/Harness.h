// Drives the platform without a person: a headless screen, a virtual clock, injected keys
// and pen taps, time that advances with the due timers firing in order, the screen's pixels
// and the window tree. For tests and the simulator.
//
// It reads the debug lines (OutputDebugStringW) written while it lives, the trace of every
// exception the program drops; lines nobody took go to standard error when it ends.
//
// Every input method pumps the messages it causes until the queue is idle. Programs that
// run their own GetMessageW loop are driven by a Script instead (Script.h).
#pragma once

#include "platform/clock/Clock.h"
#include "platform/display/HeadlessScreen.h"
#include "platform/harness/WindowTree.h"
#include "platform/kernel/DebugOutput.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::harness {

class Harness {
public:
    // Installs a virtual clock and a headless screen and starts with no windows.
    Harness();
    // Destroys every window and unregisters the classes registered meanwhile.
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    clock::VirtualClock& Clock() { return clock_.Clock(); }
    display::HeadlessScreen& Screen() { return screen_; }

    void KeyDown(UINT key, WCHAR character = 0);
    void KeyUp(UINT key);
    // A key down and up.
    void Press(UINT key);
    // Characters as typed, without key messages.
    void Type(std::u16string_view text);
    void PenDown(int x, int y);
    void PenMove(int x, int y);
    void PenUp(int x, int y);
    // Pen down and up at one screen pixel.
    void Tap(int x, int y);

    // Moves the clock forward; each timer that comes due on the way fires at its due time,
    // and the messages it causes are handled before the clock moves on.
    void Advance(ULONGLONG ms);
    // Handles posted messages, input, timers that are due and paints until nothing is left.
    // Throws std::runtime_error when the queue never empties (a window that never validates).
    void PumpUntilIdle();
    // The exit code of the last WM_QUIT the pump met, or -1.
    int QuitCode() const { return quitCode_; }

    std::uint32_t Pixel(int x, int y);
    // Writes the screen as an RGB PNG; false when the file cannot be written.
    bool SavePng(const std::string& path);
    // The screen area presented since the last call.
    gdi::Region TakePresented() { return screen_.TakePresented(); }

    std::vector<WindowNode> Tree() const { return WindowTree(); }
    unsigned Beeps() const;
    // The debug lines written since the last call, oldest first.
    std::vector<std::string> TakeDebugLines();

private:
    void Inject(const display::InputEvent& event);

    clock::ScopedVirtualClock clock_;
    display::HeadlessScreen screen_;
    std::vector<std::u16string> classesBefore_;
    std::vector<std::string> debugLines_;
    kernel::DebugSink previousSink_;
    int quitCode_ = -1;
};

// Moves the virtual clock towards target, stopping at the next timer due on the way; true
// once the clock has reached target.
bool StepClockTowards(clock::VirtualClock& clock, ULONGLONG target);

} // namespace platform::harness
