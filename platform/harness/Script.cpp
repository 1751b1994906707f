/*
 * Plays a queue of steps against a program through the screen's idle hook. The chaining methods
 * only append closures, and nothing happens until the program goes idle and OnIdle calls the front
 * one. Input events, clock moves and checks share that one queue, so they run strictly in the
 * order they were added.
 */
#include "platform/harness/Script.h"

#include "platform/harness/Harness.h"
#include "platform/window/Window.h"

#include <memory>

namespace platform::harness {

namespace {

using display::InputEvent;

} // namespace

Script::Script(display::HeadlessScreen& screen, clock::VirtualClock& clock)
    : screen_(screen), clock_(clock) {
    // The hook captures this, so the destructor has to clear it, and the screen must outlive the
    // script.
    screen_.SetIdleHook([this](std::optional<ULONGLONG>) { return OnIdle(); });
}

Script::~Script() {
    screen_.SetIdleHook(nullptr);
}

bool Script::OnIdle() {
    if (steps_.empty()) {
        PostQuitMessage(0);
        return true;
    }
    // A step that returns false stays in front and holds back the ones behind it. It is popped
    // only after it ran, so Finished() is still false during the last step.
    if (steps_.front()()) {
        steps_.pop_front();
    }
    return true;
}

Script& Script::Step(std::function<bool()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

Script& Script::Input(const InputEvent& event) {
    return Step([this, event] {
        screen_.Push(event);
        return true;
    });
}

Script& Script::KeyDown(UINT key) {
    return Input(InputEvent{InputEvent::Kind::KeyDown, key, 0, {}});
}

Script& Script::KeyUp(UINT key) {
    return Input(InputEvent{InputEvent::Kind::KeyUp, key, 0, {}});
}

Script& Script::Press(UINT key) {
    return KeyDown(key).KeyUp(key);
}

Script& Script::Type(std::u16string_view text) {
    // One step per UTF-16 unit, so a surrogate pair takes two.
    for (char16_t c : text) {
        Input(InputEvent{InputEvent::Kind::Character, 0, c, {}});
    }
    return *this;
}

Script& Script::Tap(int x, int y) {
    Input(InputEvent{InputEvent::Kind::PenDown, 0, 0, POINT{x, y}});
    return Input(InputEvent{InputEvent::Kind::PenUp, 0, 0, POINT{x, y}});
}

Script& Script::Advance(ULONGLONG ms) {
    // The target is fixed when the step starts, not when it is added.
    auto target = std::make_shared<std::optional<ULONGLONG>>();
    // The shared optional carries the target from one call of the step to the next: with the clock
    // at 1000 and ms 500, the first call fixes 1500 and later calls keep aiming there.
    return Step([this, ms, target] {
        if (!*target) {
            *target = clock_.Ticks() + ms;
        }
        return StepClockTowards(clock_, **target);
    });
}

Script& Script::Call(std::function<void()> action) {
    return Step([action = std::move(action)] {
        action();
        return true;
    });
}

Script& Script::Quit(int exitCode) {
    return Call([exitCode] { PostQuitMessage(exitCode); });
}

} // namespace platform::harness
