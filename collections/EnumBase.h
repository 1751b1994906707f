// An enumerator that forwards to an inner one; a derived enumerator overrides what it changes
// (the dictionary's key enumerator yields keys as its current items).
#pragma once

#include "collections/CollectionInterfaces.h"
#include "runtime/Object.h"

class EnumBase : public Object, public virtual IEnumerator, public virtual ICloneable {
    PACELOT_OBJECT(EnumBase)
public:
    static InterfacePtr<IEnumerator> Create(IEnumerator* inner);

    bool MoveNext() override;
    // MoveNext, then the query of Current: an enumerator that overrides Current gets a Next
    // that agrees with it.
    bool Next(REFIID iid, void** result) override;
    InterfacePtr<IObject> Current() override;
    void Reset() override;
    // A new EnumBase over a clone of the inner enumerator, which must be ICloneable.
    InterfacePtr<IObject> Clone() override;

protected:
    explicit EnumBase(IEnumerator* inner);

private:
    InterfacePtr<IEnumerator> inner_;
};
