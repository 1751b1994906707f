#include "timing/Timer.h"

#include "platform/clock/Clock.h"
#include "runtime/Throw.h"

namespace {

// A drift up to this much is jitter between the two clocks, not a clock running behind.
constexpr LONGLONG toleratedDrift = 2000;

Time ReadLocalClock() {
    return Time::Now();
}

// The 64-bit counter: the 32-bit one wraps after 49.7 days of uptime, which would make a
// running measurement read negative.
Time ReadTickCounter() {
    return Time(static_cast<LONGLONG>(GetTickCount64()));
}

bool IsValidMode(TimerMode mode) {
    return mode >= TimerMode::LocalClock && mode <= TimerMode::Undefined;
}

} // namespace

Timer::Timer(TimerMode timerMode) : mode_(timerMode) {
    if (!IsValidMode(timerMode)) {
        ThrowBadMode();
    }
}

Time Timer::Restart() {
    if (mode_ != TimerMode::Combined) {
        return Read();
    }
    localBase_ = ReadLocalClock();
    tickBase_ = ReadTickCounter();
    correction_ = Time();
    return tickBase_;
}

Time Timer::Read() {
    switch (mode_) {
    case TimerMode::LocalClock:
        return ReadLocalClock();
    case TimerMode::TickCounter:
        return ReadTickCounter();
    case TimerMode::Combined:
        return ReadCombined();
    default:
        ThrowBadMode();
    }
}

// The wall clock wins when it has run ahead of the corrected tick counter; a wall clock that
// falls behind or goes back never lowers the reading.
Time Timer::ReadCombined() {
    Time ticks = ReadTickCounter() + correction_;
    Time drift = (ReadLocalClock() - localBase_) - (ticks - tickBase_);
    if (drift > Time(toleratedDrift)) {
        correction_ += drift;
        ticks += drift;
    }
    return ticks;
}

void Timer::ThrowBadMode() {
    ThrowArgumentException(u"Timer::Timer(TimerMode _timerMode)", u"timerMode");
}
