// The growable list of object references: the IList operations and the range operations.
// ArrayListImpl is the list itself; ArrayListRange is a live view of part of one.
#pragma once

#include "collections/CollectionInterfaces.h"
#include "collections/IComparer.h"

class ArrayList : public virtual IList {
    PACELOT_INTERFACE(ArrayList, IList, "35A2383A-C6B8-4CB1-94A9-464D1A63CFD7")
public:
    using IList::IndexOf;

    virtual void SetCapacity(LONG capacity) = 0;
    virtual LONG Capacity() = 0;
    virtual void AddRange(ICollection* collection) = 0;
    // A live view of count items from start.
    virtual InterfacePtr<ArrayList> GetRange(LONG start, LONG count) = 0;
    // The first identical item among positions start to start + count - 1, or -1.
    virtual LONG IndexOf(IObject* item, LONG start, LONG count) = 0;
    virtual LONG IndexOf(IObject* item, LONG start) = 0;
    virtual void InsertRange(LONG index, ICollection* collection) = 0;
    // The last identical item among positions start down to start - count, both included.
    virtual LONG LastIndexOf(IObject* item, LONG start, LONG count) = 0;
    virtual LONG LastIndexOf(IObject* item, LONG start) = 0;
    virtual LONG LastIndexOf(IObject* item) = 0;
    virtual void RemoveRange(LONG start, LONG count) = 0;
    virtual void Reverse(LONG start, LONG count) = 0;
    virtual void Reverse() = 0;
    // Overwrites items from index on with the collection's, within the capacity.
    virtual void SetRange(LONG index, ICollection* collection) = 0;
    // Ordered through the items' IComparable; the order of equal items is not kept. Passing a
    // comparer is not supported.
    virtual void Sort(LONG start, LONG count, IComparer* comparer) = 0;
    virtual void Sort() = 0;
    virtual void Sort(IComparer* comparer) = 0;
    virtual void TrimToSize() = 0;
};
