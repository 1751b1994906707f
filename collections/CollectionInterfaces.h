// The interfaces every collection of the class library implements: a sequence that hands out
// enumerators, a counted collection that copies itself into an array, the enumerator, and the
// indexed list.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/Array.h"

class IEnumerator;

class IEnumerable : public virtual IObject {
    PACELOT_INTERFACE(IEnumerable, IObject, IID_IEnumerableText)
public:
    // A new enumerator standing before the first item.
    virtual InterfacePtr<IEnumerator> GetEnumerator() = 0;
};

class ICollection : public virtual IEnumerable {
    PACELOT_INTERFACE(ICollection, IEnumerable, IID_ICollectionText)
public:
    virtual LONG Count() = 0;
    // Stores the items at array[start], array[start + 1], ...; the array checks each index.
    virtual void CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) = 0;
};

// A new or reset enumerator stands before the first item.
class IEnumerator : public virtual IObject {
    PACELOT_INTERFACE(IEnumerator, IObject, IID_IEnumeratorText)
public:
    // Advances; true when an item is there.
    virtual bool MoveNext() = 0;
    // MoveNext, then on success the current item's interface iid into *result (with one
    // reference; nullptr for a null item). Throws InvalidCastException when the item lacks it.
    virtual bool Next(REFIID iid, void** result) = 0;
    virtual InterfacePtr<IObject> Current() = 0;
    virtual void Reset() = 0;
};

// Items are object references, possibly null, compared by identity.
class IList : public virtual ICollection {
    PACELOT_INTERFACE(IList, ICollection, "55BDB918-63FA-45DC-9311-658AF3635576")
public:
    virtual bool IsFixedSize() = 0;
    virtual bool IsReadOnly() = 0;
    virtual InterfacePtr<IObject> Item(LONG index) = 0;
    // Returns the new item's index.
    virtual LONG Add(IObject* item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(IObject* item) = 0;
    // The index of the first identical item, or -1.
    virtual LONG IndexOf(IObject* item) = 0;
    virtual void Insert(LONG index, IObject* item) = 0;
    // Removes the first identical item, if there is one.
    virtual void Remove(IObject* item) = 0;
    virtual void RemoveAt(LONG index) = 0;
};
