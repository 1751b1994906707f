// Drives a program that runs its own GetMessageW loop. The steps run from the headless
// screen's idle hook, one at a time, whenever the program has nothing left to do: each
// step injects input, moves the clock (stopping at every timer on the way, so the program
// handles it before time moves on), or runs a check. When the steps are used up the
// script posts WM_QUIT, so the program's loop ends instead of waiting forever.
#pragma once

#include "platform/clock/Clock.h"
#include "platform/display/HeadlessScreen.h"

#include <deque>
#include <functional>
#include <string_view>

namespace platform::harness {

class Script {
public:
    Script(display::HeadlessScreen& screen, clock::VirtualClock& clock);
    ~Script();
    Script(const Script&) = delete;
    Script& operator=(const Script&) = delete;

    Script& KeyDown(UINT key);
    Script& KeyUp(UINT key);
    Script& Press(UINT key);
    Script& Type(std::u16string_view text);
    Script& Tap(int x, int y);
    Script& Advance(ULONGLONG ms);
    // Runs an action (a check, or a PostMessageW) while the program is idle.
    Script& Call(std::function<void()> action);
    Script& Quit(int exitCode);
    // Adds a step that is called at every idle moment until it returns true; the simulator
    // reads its commands this way.
    Script& Step(std::function<bool()> step);

    bool Finished() const { return steps_.empty(); }

private:
    bool OnIdle();
    Script& Input(const display::InputEvent& event);

    display::HeadlessScreen& screen_;
    clock::VirtualClock& clock_;
    std::deque<std::function<bool()>> steps_;
};

} // namespace platform::harness
