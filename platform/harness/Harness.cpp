/*
 * Runs the platform on a headless screen and a virtual clock. Input calls push events to the
 * screen and then pump messages until none are left; Advance alternates clock steps with pumping
 * so that timers fire in order. The constructor replaces the process-wide display and debug sink,
 * and the destructor clears the display and puts the sink back.
 */
#include "platform/harness/Harness.h"

#include "platform/harness/PngWriter.h"
#include "platform/kernel/Conversion.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::harness {

namespace {

using display::InputEvent;

// More messages than any idle program handles in one go: the queue is not emptying.
constexpr int kPumpLimit = 1000000;

} // namespace

// The sink writes to debugLines_, which must therefore be declared before previousSink_ so that it
// exists when the sink is installed.
Harness::Harness()
    : previousSink_(kernel::InstallDebugSink(
          [this](const std::string& line) { debugLines_.push_back(line); })) {
    display::Install(&screen_);
    window::Manager().Reset();
    classesBefore_ = window::Manager().classes.Names();
}

Harness::~Harness() {
    // Windows go first, then the classes that were not in the constructor's snapshot.
    window::Manager().Reset();
    for (const std::u16string& name : window::Manager().classes.Names()) {
        if (std::find(classesBefore_.begin(), classesBefore_.end(), name) == classesBefore_.end()) {
            window::Manager().classes.Unregister(name.c_str());
        }
    }
    display::Install(nullptr);
    // The earlier sink must be back before the loop, or each line printed would be appended to the
    // very list being walked.
    kernel::InstallDebugSink(std::move(previousSink_));
    for (const std::string& line : debugLines_) {
        OutputDebugStringW(kernel::FromUtf8(line).c_str());
    }
}

std::vector<std::string> Harness::TakeDebugLines() {
    return std::exchange(debugLines_, {});
}

void Harness::Inject(const InputEvent& event) {
    screen_.Push(event);
    PumpUntilIdle();
}

void Harness::KeyDown(UINT key, WCHAR character) {
    Inject(InputEvent{InputEvent::Kind::KeyDown, key, character, {}});
}

void Harness::KeyUp(UINT key) {
    Inject(InputEvent{InputEvent::Kind::KeyUp, key, 0, {}});
}

void Harness::Press(UINT key) {
    KeyDown(key);
    KeyUp(key);
}

void Harness::Type(std::u16string_view text) {
    for (char16_t c : text) {
        // All characters are queued before a single pump, unlike the other input calls, which pump
        // after each event.
        screen_.Push(InputEvent{InputEvent::Kind::Character, 0, c, {}});
    }
    PumpUntilIdle();
}

void Harness::PenDown(int x, int y) {
    Inject(InputEvent{InputEvent::Kind::PenDown, 0, 0, POINT{x, y}});
}

void Harness::PenMove(int x, int y) {
    Inject(InputEvent{InputEvent::Kind::PenMove, 0, 0, POINT{x, y}});
}

void Harness::PenUp(int x, int y) {
    Inject(InputEvent{InputEvent::Kind::PenUp, 0, 0, POINT{x, y}});
}

void Harness::Tap(int x, int y) {
    PenDown(x, y);
    PenUp(x, y);
}

void Harness::Advance(ULONGLONG ms) {
    // Fixed before pumping, so time that handlers add to the clock counts towards ms.
    ULONGLONG target = Clock().Ticks() + ms;
    PumpUntilIdle();
    while (!StepClockTowards(Clock(), target)) {
        PumpUntilIdle();
    }
    PumpUntilIdle();
}

void Harness::PumpUntilIdle() {
    MSG msg;
    for (int handled = 0; PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++handled) {
        if (handled == kPumpLimit) {
            throw std::runtime_error("the message queue never went idle");
        }
        if (msg.message == WM_QUIT) {
            quitCode_ = static_cast<int>(msg.wParam);
            // Quitting does not stop the pump; the remaining messages are still handled.
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

std::uint32_t Harness::Pixel(int x, int y) {
    return screen_.Pixels().Pixel(x, y);
}

bool Harness::SavePng(const std::string& path) {
    return WritePng(screen_.Pixels(), path);
}

unsigned Harness::Beeps() const {
    return window::Manager().beeps;
}

bool StepClockTowards(clock::VirtualClock& clock, ULONGLONG target) {
    ULONGLONG now = clock.Ticks();
    auto due = window::Manager().timers.NextDue();
    // A timer due exactly at target does not stop the step; the caller's next pump handles it.
    // From 100 towards 250 with a timer due at 160, the first call advances 60 and returns false;
    // with no further timer, the next advances 90 and returns true.
    if (due && *due < target) {
        // An overdue timer advances by 0, as the unsigned difference would wrap. The caller must
        // pump before calling again, or the clock stays put.
        clock.Advance(*due > now ? *due - now : 0);
        return false;
    }
    clock.Advance(target > now ? target - now : 0);
    return true;
}

} // namespace platform::harness
