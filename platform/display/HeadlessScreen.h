// A screen without a window, for tests and the simulator: input is pushed in by hand and
// presenting only records which pixels were shown.
#pragma once

#include "platform/display/Screen.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace platform::display {

class HeadlessScreen : public Screen {
public:
    // Called when the program waits and no input is pending: it may push input, advance the
    // virtual clock or post messages. It returns false when it had nothing to do.
    using IdleHook = std::function<bool(std::optional<ULONGLONG> deadline)>;

    void Push(const InputEvent& event) { input_.push_back(event); }
    void SetIdleHook(IdleHook hook) { idleHook_ = std::move(hook); }

    void Present(const gdi::Region& changed) override;
    std::optional<InputEvent> NextInput() override;
    // With nothing pending and no hook that acts, the system clock is slept on until the
    // deadline or a wake-up. A virtual clock moves only when told, so then (as without a
    // deadline) the screen reports Stuck, unless a wake-up came.
    WaitResult Wait(std::optional<ULONGLONG> deadline) override;
    void Wake() override;
    // Nothing to step aside from: the requests are only counted.
    void SendToBackground() override { ++sentToBackground_; }
    // Programs are recorded, not run, unless a test asks for them to run.
    bool RunsPrograms() const override { return runsPrograms_; }
    void SetRunsPrograms(bool run) { runsPrograms_ = run; }
    void BringToForeground() override { ++broughtToForeground_; }
    // No keyboard layout of its own: whether text is accepted is only kept, for tests.
    void AcceptText(bool accept) override { acceptsText_ = accept; }
    bool AcceptsText() const { return acceptsText_; }

    // What was presented since the last call.
    gdi::Region TakePresented();
    // How often the program was sent to the background or brought forward since the last call.
    unsigned TakeSentToBackground() { return std::exchange(sentToBackground_, 0); }
    unsigned TakeBroughtToForeground() { return std::exchange(broughtToForeground_, 0); }

private:
    std::deque<InputEvent> input_;
    std::mutex waking_;
    std::condition_variable woken_;
    bool wakePending_ = false;
    IdleHook idleHook_;
    gdi::Region presented_;
    unsigned sentToBackground_ = 0;
    unsigned broughtToForeground_ = 0;
    bool runsPrograms_ = false;
    bool acceptsText_ = false;
};

} // namespace platform::display
