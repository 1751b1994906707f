// A live view of count items of a base list from offset: positions are translated by the
// offset and the operations forward to the base list. Every operation first checks that the
// base list still holds the range, else Exception "List range error : base list modified
// while using range". A range of a range is built over the same base list.
//
// Sections: creation; the IList operations; the range operations.
#pragma once

#include "collections/ArrayList.h"
#include "runtime/Object.h"

class ArrayListRange : public Object, public virtual ArrayList, public virtual ICloneable {
    PACELOT_OBJECT(ArrayListRange)
public:
    // ---- Creation
    static InterfacePtr<ArrayList> Create(ArrayList* base, LONG offset, LONG count);
    // A new range with the same base, offset and count.
    InterfacePtr<IObject> Clone() override;

    // ---- IEnumerable, ICollection and IList
    InterfacePtr<IEnumerator> GetEnumerator() override;
    LONG Count() override;
    void CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) override;
    bool IsFixedSize() override;
    bool IsReadOnly() override;
    InterfacePtr<IObject> Item(LONG index) override;
    // Inserts at the end of the range, which grows by one.
    LONG Add(IObject* item) override;
    void Clear() override;
    bool Contains(IObject* item) override;
    LONG IndexOf(IObject* item) override;
    void Insert(LONG index, IObject* item) override;
    void Remove(IObject* item) override;
    void RemoveAt(LONG index) override;

    // ---- Range operations
    // The base list's capacity counted from the range's offset.
    void SetCapacity(LONG capacity) override;
    LONG Capacity() override;
    // Inserts at the end of the range.
    void AddRange(ICollection* collection) override;
    InterfacePtr<ArrayList> GetRange(LONG start, LONG count) override;
    LONG IndexOf(IObject* item, LONG start, LONG count) override;
    // Searches from start to the end of the range.
    LONG IndexOf(IObject* item, LONG start) override;
    void InsertRange(LONG index, ICollection* collection) override;
    LONG LastIndexOf(IObject* item, LONG start, LONG count) override;
    // Searches from start down to the range's first item.
    LONG LastIndexOf(IObject* item, LONG start) override;
    LONG LastIndexOf(IObject* item) override;
    void RemoveRange(LONG start, LONG count) override;
    void Reverse(LONG start, LONG count) override;
    void Reverse() override;
    // Overwrites base items from the range's position index on; the range keeps its count.
    void SetRange(LONG index, ICollection* collection) override;
    void Sort(LONG start, LONG count, IComparer* comparer) override;
    void Sort() override;
    void Sort(IComparer* comparer) override;
    void TrimToSize() override;

protected:
    ArrayListRange(ArrayList* base, LONG offset, LONG count);

private:
    void CheckBase();
    // A base index found by a search, as a range index (-1 stays -1).
    LONG ToRangeIndex(LONG baseIndex) const;
    // Inserts the collection at index and counts what the base list gained.
    void InsertItems(LONG index, ICollection* collection);

    InterfacePtr<ArrayList> base_;
    LONG offset_;
    LONG count_;
};
