// Where a timer's alarms go; how they are presented is the host's business.
#pragma once

#include "runtime/InterfacePtr.h"
#include "text/String.h"

class IGuiAlarm : public virtual IObject {
    PACELOT_INTERFACE(IGuiAlarm, IObject, "E0994E93-9766-4C46-B908-46F8A65F01F2")
public:
    // code is the firing alarm's 8-bit code, 0 to 255.
    virtual void Raise(DWORD code, const String& text) = 0;
};
