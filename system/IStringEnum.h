// A forward-only walk over names (of registry sub-keys or values) that can start again.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/String.h"

class IStringEnum : public virtual IObject {
    PACELOT_INTERFACE(IStringEnum, IObject, IID_IStringEnumText)
public:
    // Advances to the next name; false when there is none.
    virtual bool MoveNext() = 0;
    // MoveNext, then copies the current name into name (also when there was no next one).
    virtual bool Next(String& name) = 0;
    virtual String Current() = 0;
    // Goes back to before the first name.
    virtual void Reset() = 0;
};
