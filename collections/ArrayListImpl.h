// The growable list of object references. Each stored item holds one reference; items may be
// null and are compared by identity, never by Equals. The storage is one block of references
// that doubles when it is full; it does not exist until the first item is stored.
//
// Sections: creation; the IList operations; the range operations; storage.
#pragma once

#include "collections/ArrayList.h"
#include "runtime/Object.h"

class ArrayListImpl : public Object, public virtual ArrayList, public virtual ICloneable {
    PACELOT_OBJECT(ArrayListImpl)
public:
    static constexpr LONG defaultCapacity = 16;

    // ---- Creation
    static InterfacePtr<ArrayList> Create();
    // capacity <= 0 throws ("ArrayListImpl::ArrayListImpl", "capacity").
    static InterfacePtr<ArrayList> Create(LONG capacity);
    // A default list holding the collection's items.
    static InterfacePtr<ArrayList> Create(ICollection* collection);
    // A new list with the same items and capacity, version 0.
    InterfacePtr<IObject> Clone() override;

    // ---- IEnumerable, ICollection and IList
    InterfacePtr<IEnumerator> GetEnumerator() override;
    LONG Count() override;
    void CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) override;
    bool IsFixedSize() override;
    bool IsReadOnly() override;
    InterfacePtr<IObject> Item(LONG index) override;
    LONG Add(IObject* item) override;
    // Frees the storage; the capacity stays.
    void Clear() override;
    bool Contains(IObject* item) override;
    LONG IndexOf(IObject* item) override;
    void Insert(LONG index, IObject* item) override;
    void Remove(IObject* item) override;
    void RemoveAt(LONG index) override;

    // ---- Range operations
    void SetCapacity(LONG capacity) override;
    LONG Capacity() override;
    void AddRange(ICollection* collection) override;
    InterfacePtr<ArrayList> GetRange(LONG start, LONG count) override;
    LONG IndexOf(IObject* item, LONG start, LONG count) override;
    LONG IndexOf(IObject* item, LONG start) override;
    void InsertRange(LONG index, ICollection* collection) override;
    LONG LastIndexOf(IObject* item, LONG start, LONG count) override;
    LONG LastIndexOf(IObject* item, LONG start) override;
    LONG LastIndexOf(IObject* item) override;
    void RemoveRange(LONG start, LONG count) override;
    void Reverse(LONG start, LONG count) override;
    void Reverse() override;
    void SetRange(LONG index, ICollection* collection) override;
    void Sort(LONG start, LONG count, IComparer* comparer) override;
    void Sort() override;
    void Sort(IComparer* comparer) override;
    // Capacity := count, or the default capacity when the list is empty.
    void TrimToSize() override;

    // Enumerators stop working when it changes: on Add (and so AddRange) and Clear only.
    LONG Version() const noexcept { return version_; }

protected:
    explicit ArrayListImpl(LONG capacity);
    ~ArrayListImpl() override;

private:
    // ---- Storage
    // Makes sure storage exists and has a slot at position, doubling the capacity as needed.
    void EnsureRoom(LONG position);
    // Gives the storage exactly capacity slots, or only records the capacity while there is
    // no storage yet.
    void ChangeCapacity(LONG capacity);
    // Reallocates the storage to capacity slots; 0 frees it.
    void Resize(LONG capacity);
    void ReleaseItems(LONG start, LONG count);
    // The first identical item among positions start to end - 1, or -1.
    LONG FindForward(IObject* item, LONG start, LONG end) const;
    // The last identical item among positions start down to lowest, or -1.
    LONG FindBackward(IObject* item, LONG start, LONG lowest) const;

    IObject** items_ = nullptr;
    LONG count_ = 0;
    LONG capacity_;
    LONG version_ = 0;
};
