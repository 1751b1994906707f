// The host's one periodic display timer, shared by all timers of the engine: only the timer
// shown in the current tab starts it.
#pragma once

#include "runtime/InterfacePtr.h"

class ITimer : public virtual IObject {
    PACELOT_INTERFACE(ITimer, IObject, "AE59BB8F-9853-4A9A-A59E-E7C94EA6221C")
public:
    // Starts the timer, or restarts it with the new period.
    virtual void Start(LONG period) = 0;
    // Stopping a stopped timer does nothing.
    virtual void Stop() = 0;
};
