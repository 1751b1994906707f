// A clock for tests that must tell one reading of the clock from several: while it is
// installed, every reading of the tick counter moves a virtual clock on by a millisecond,
// so whoever reads the time twice sees two instants. It puts the virtual clock back when
// it goes.
#pragma once

#include "platform/clock/Clock.h"

namespace testsupport {

class CreepingClock : public platform::clock::ClockSource {
public:
    explicit CreepingClock(platform::clock::VirtualClock& base) : base_(base) {
        platform::clock::Install(this);
    }
    ~CreepingClock() override { platform::clock::Install(&base_); }
    CreepingClock(const CreepingClock&) = delete;
    CreepingClock& operator=(const CreepingClock&) = delete;

    ULONGLONG Ticks() override {
        base_.Advance(1);
        return base_.Ticks();
    }
    SYSTEMTIME LocalTime() override { return base_.LocalTime(); }
    SYSTEMTIME UniversalTime() override { return base_.UniversalTime(); }
    void Wait(ULONGLONG ms) override { base_.Wait(ms); }

private:
    platform::clock::VirtualClock& base_;
};

} // namespace testsupport
