// The splits list of a timer: one series per run, each opened by its first split.
#pragma once

#include "runtime/InterfacePtr.h"
#include "timing/Time.h"

class IGuiSplitList : public virtual IObject {
    PACELOT_INTERFACE(IGuiSplitList, IObject, "6B0D9C94-804E-42ED-910F-EFCC68B7A2D9")
public:
    // Opens a new series whose first split shows time and no delta.
    virtual void StartSeries(Time time) = 0;
    // Adds a split to the current series, shown in the short text form with the given flag.
    virtual void AddSplit(Time time, Time delta, bool withHundredths) = 0;
    virtual void CollapseAll() = 0;
};
