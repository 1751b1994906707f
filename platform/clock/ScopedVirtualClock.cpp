/*
 * Swaps the process clock for its own and puts the earlier one back, so nested scopes must end in
 * reverse order.
 */
#include "platform/clock/Clock.h"

namespace platform::clock {

ScopedVirtualClock::ScopedVirtualClock() : previous_(&Current()) {
    Install(&clock_);
}

ScopedVirtualClock::~ScopedVirtualClock() {
    Install(previous_);
}

VirtualClock& ScopedVirtualClock::Clock() {
    return clock_;
}

} // namespace platform::clock
