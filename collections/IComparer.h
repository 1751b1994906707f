// The ordering of a sorted collection.
#pragma once

#include "runtime/InterfacePtr.h"

class IComparer : public virtual IObject {
    PACELOT_INTERFACE(IComparer, IObject, "245B4939-3E87-4C8E-8BD2-04B58A03E2D8")
public:
    // Negative, 0 or positive as first orders before, with or after second.
    virtual LONG Compare(IObject* first, IObject* second) = 0;
};
