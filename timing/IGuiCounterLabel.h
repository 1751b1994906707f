// The six-digit time display of a timer.
#pragma once

#include "runtime/InterfacePtr.h"

class IGuiCounterLabel : public virtual IObject {
    PACELOT_INTERFACE(IGuiCounterLabel, IObject, "7A88FCCA-B70C-4AFA-B669-4D2E910A1C93")
public:
    // Six display digits (timing/DisplayDigits.h); null asks the implementation to fetch the
    // current timer's digits itself. The engine never passes null.
    virtual void SetDigits(const BYTE* digits) = 0;
};
