// The default ordering of keys: through the first object's IComparable.
#pragma once

#include "collections/IComparer.h"
#include "runtime/Object.h"

class Comparer : public Object, public virtual IComparer {
    PACELOT_OBJECT(Comparer)
public:
    static InterfacePtr<IComparer> Create();

    LONG Compare(IObject* first, IObject* second) override;

    // A null first object orders before anything but another null; otherwise the first
    // object's IComparable decides (InvalidCastException when it has none).
    static LONG CompareObjects(IObject* first, IObject* second);

protected:
    Comparer() = default;
};
