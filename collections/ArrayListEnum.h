// The enumerator of a list, or of part of one: it visits count items from start and stops
// working once the list's version changes (an Add or a Clear).
#pragma once

#include "collections/ArrayList.h"
#include "runtime/Object.h"

class ArrayListImpl;

class ArrayListEnum : public Object, public virtual IEnumerator, public virtual ICloneable {
    PACELOT_OBJECT(ArrayListEnum)
public:
    // list must be an ArrayListImpl, else Exception "Bad class cast".
    static InterfacePtr<IEnumerator> Create(ArrayList* list, LONG start, LONG count);

    // Each operation first throws InvalidOperationException when the list's version changed.
    bool MoveNext() override;
    bool Next(REFIID iid, void** result) override;
    // Outside the visited items: ArgumentOutOfRangeException ("ArrayListImpl::Item", "index").
    InterfacePtr<IObject> Current() override;
    void Reset() override;
    // The same position over the same list.
    InterfacePtr<IObject> Clone() override;

protected:
    ArrayListEnum(ArrayList* list, LONG start, LONG count);
    ArrayListEnum(const ArrayListEnum& other);

private:
    void CheckVersion() const;

    InterfacePtr<ArrayList> list_;
    InterfacePtr<ArrayListImpl> listImpl_;
    LONG start_;
    LONG count_;
    LONG version_;
    LONG position_ = -1;
};
