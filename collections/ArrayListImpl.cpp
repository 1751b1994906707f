/*
 * Keeps counted references to objects in one raw block that grows by doubling. The block is
 * allocated only when first needed: until then items_ is null and capacity_ is just the size it
 * will get. Slots below count_ own one reference each or hold null; slots from count_ on must not
 * be read. Add, Insert and InsertRange call EnsureRoom before they change anything, so a failed
 * allocation leaves the items as they were. Add and Clear advance the version that enumerators
 * compare.
 */
#include "collections/ArrayListImpl.h"

#include "collections/ArrayListEnum.h"
#include "collections/ArrayListRange.h"
#include "collections/EnumerationSupport.h"
#include "collections/ListChecks.h"
#include "collections/ObjectSort.h"
#include "runtime/Memory.h"
#include "runtime/Throw.h"
#include "runtime/TypeRegistry.h"

#include <algorithm>
#include <limits>
#include <new>
#include <utility>

PACELOT_DEFINE_CLASS(ArrayListImpl, Object, "CF8150ED-4C9B-49F1-A7B9-DE3B99F3ACDF", ArrayList,
                     ICloneable)

namespace {

void AddRefItem(IObject* item) {
    if (item != nullptr) {
        item->AddRef();
    }
}

void ReleaseItem(IObject* item) {
    if (item != nullptr) {
        item->Release();
    }
}

} // namespace

// ---- Creation

ArrayListImpl::ArrayListImpl(LONG capacity) : capacity_(capacity) {}

ArrayListImpl::~ArrayListImpl() {
    ReleaseItems(0, count_);
    Memory::Free(items_);
}

InterfacePtr<ArrayList> ArrayListImpl::Create() {
    return InterfacePtr<ArrayList>(new ArrayListImpl(defaultCapacity));
}

InterfacePtr<ArrayList> ArrayListImpl::Create(LONG capacity) {
    // Stricter than SetCapacity, which accepts 0 on an empty list.
    if (capacity <= 0) {
        ThrowArgumentOutOfRangeException(u"ArrayListImpl::ArrayListImpl", u"capacity");
    }
    return InterfacePtr<ArrayList>(new ArrayListImpl(capacity));
}

InterfacePtr<ArrayList> ArrayListImpl::Create(ICollection* collection) {
    InterfacePtr<ArrayList> list = Create();
    list->AddRange(collection);
    return list;
}

// The copy shares the items themselves but has its own block of the same capacity. Resize comes
// before the references are taken because it can throw; a copy dropped at that point still has
// count 0 and releases nothing.
InterfacePtr<IObject> ArrayListImpl::Clone() {
    InterfacePtr<ArrayListImpl> copy(new ArrayListImpl(capacity_));
    if (items_ != nullptr) {
        copy->Resize(capacity_);
        std::for_each(items_, items_ + count_, AddRefItem);
        Memory::Copy(copy->items_, items_, static_cast<std::size_t>(count_) * sizeof(IObject*));
        copy->count_ = count_;
    }
    return InterfacePtr<IObject>(copy.Get());
}

// ---- IEnumerable, ICollection and IList

InterfacePtr<IEnumerator> ArrayListImpl::GetEnumerator() {
    return ArrayListEnum::Create(this, 0, count_);
}

LONG ArrayListImpl::Count() {
    return count_;
}

void ArrayListImpl::CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) {
    for (LONG i = 0; i < count_; ++i) {
        array[start + i] = items_[i];
    }
}

bool ArrayListImpl::IsFixedSize() {
    return false;
}

bool ArrayListImpl::IsReadOnly() {
    return false;
}

InterfacePtr<IObject> ArrayListImpl::Item(LONG index) {
    CheckIndex(index, count_, u"ArrayListImpl::Item", u"index");
    return items_[index];
}

LONG ArrayListImpl::Add(IObject* item) {
    EnsureRoom(count_);
    AddRefItem(item);
    items_[count_] = item;
    ++version_;
    // The old count is the index of the new item.
    return count_++;
}

// capacity_ is kept although the block is given up, so the next Add allocates one of the same
// size.
void ArrayListImpl::Clear() {
    // The list is emptied before the items are released, so that an item's destructor finds
    // it in a consistent state.
    IObject** items = std::exchange(items_, nullptr);
    LONG count = std::exchange(count_, 0);
    ++version_;
    std::for_each(items, items + count, ReleaseItem);
    Memory::Free(items);
}

bool ArrayListImpl::Contains(IObject* item) {
    return IndexOf(item) >= 0;
}

LONG ArrayListImpl::IndexOf(IObject* item) {
    return FindForward(item, 0, count_);
}

void ArrayListImpl::Insert(LONG index, IObject* item) {
    CheckPosition(index, count_, u"ArrayListImpl::Insert", u"idx");
    EnsureRoom(count_);
    // With 4 items and index 1, the 3 pointers from position 1 on move up by one. The move changes
    // no reference counts, so only the new item needs an AddRef.
    Memory::Move(items_ + index + 1, items_ + index,
                 static_cast<std::size_t>(count_ - index) * sizeof(IObject*));
    AddRefItem(item);
    items_[index] = item;
    ++count_;
}

void ArrayListImpl::Remove(IObject* item) {
    LONG index = IndexOf(item);
    if (index >= 0) {
        RemoveAt(index);
    }
}

void ArrayListImpl::RemoveAt(LONG index) {
    CheckIndex(index, count_, u"ArrayListImpl::RemoveAt", u"idx");
    IObject* removed = items_[index];
    // Lowered first, so that count_ - index is the number of items behind the removed one: 5 items
    // and index 1 leave 3 to move.
    --count_;
    Memory::Move(items_ + index, items_ + index + 1,
                 static_cast<std::size_t>(count_ - index) * sizeof(IObject*));
    // Released last, when the gap is closed, because the release may run the item's destructor and
    // that may look at this list.
    ReleaseItem(removed);
}

// ---- Range operations

void ArrayListImpl::SetCapacity(LONG capacity) {
    // Nothing further down checks this: Resize would cut off held items without releasing them.
    if (capacity < count_) {
        ThrowArgumentOutOfRangeException(u"ArrayListImpl::Capacity", u"capacity");
    }
    ChangeCapacity(capacity);
}

LONG ArrayListImpl::Capacity() {
    return capacity_;
}

void ArrayListImpl::AddRange(ICollection* collection) {
    CheckNotNull(collection, u"ArrayListImpl::AddRange", u"collection");
    for (const InterfacePtr<IObject>& item : EnumerateItems(collection)) {
        Add(item);
    }
}

InterfacePtr<ArrayList> ArrayListImpl::GetRange(LONG start, LONG count) {
    CheckStartAndCount(start, count, count_, u"ArrayListImpl::GetRange");
    return ArrayListRange::Create(this, start, count);
}

LONG ArrayListImpl::IndexOf(IObject* item, LONG start, LONG count) {
    CheckStartAndCount(start, count, count_, u"ArrayListImpl::IndexOf");
    return FindForward(item, start, start + count);
}

LONG ArrayListImpl::IndexOf(IObject* item, LONG start) {
    CheckIndex(start, count_, u"ArrayListImpl::IndexOf", u"start");
    return FindForward(item, start, count_);
}

void ArrayListImpl::InsertRange(LONG index, ICollection* collection) {
    CheckPosition(index, count_, u"ArrayListImpl::InsertRange", u"idx");
    CheckNotNull(collection, u"ArrayListImpl::InsertRange", u"collection");
    // Collected before the list is touched, so the collection may be this list itself.
    std::vector<InterfacePtr<IObject>> inserted = EnumerateItems(collection);
    if (inserted.size() > static_cast<std::size_t>(std::numeric_limits<LONG>::max() - count_)) {
        throw std::bad_alloc();
    }
    auto n = static_cast<LONG>(inserted.size());
    // Asks for a slot at position count_ + n, one more than the items need: with capacity 4, 3
    // items and 1 inserted, the block grows to 8.
    EnsureRoom(count_ + n);
    Memory::Move(items_ + index + n, items_ + index,
                 static_cast<std::size_t>(count_ - index) * sizeof(IObject*));
    for (InterfacePtr<IObject>& item : inserted) {
        // Detach hands the vector's reference over to the slot, so no AddRef is needed here.
        items_[index++] = item.Detach();
    }
    count_ += n;
}

LONG ArrayListImpl::LastIndexOf(IObject* item, LONG start, LONG count) {
    CheckIndex(start, count_, u"ArrayListImpl::LastIndexOf", u"start");
    CheckCountDown(start, count, u"ArrayListImpl::LastIndexOf");
    // Both ends are searched: start 5 and count 2 look at positions 5, 4 and 3.
    return FindBackward(item, start, start - count);
}

LONG ArrayListImpl::LastIndexOf(IObject* item, LONG start) {
    CheckIndex(start, count_, u"ArrayListImpl::LastIndexOf", u"start");
    return FindBackward(item, start, 0);
}

LONG ArrayListImpl::LastIndexOf(IObject* item) {
    // On an empty list the search starts at -1, below the lowest position, and gives -1 without
    // reading a slot.
    return FindBackward(item, count_ - 1, 0);
}

void ArrayListImpl::RemoveRange(LONG start, LONG count) {
    CheckStartAndCount(start, count, count_, u"ArrayListImpl::RemoveRange");
    ReleaseItems(start, count);
    // Removing 3 of 10 items from position 2 moves the 5 items from position 5 down to 2.
    Memory::Move(items_ + start, items_ + start + count,
                 static_cast<std::size_t>(count_ - start - count) * sizeof(IObject*));
    count_ -= count;
}

void ArrayListImpl::Reverse(LONG start, LONG count) {
    CheckStartAndCount(start, count, count_, u"ArrayListImpl::Reverse");
    std::reverse(items_ + start, items_ + start + count);
}

void ArrayListImpl::Reverse() {
    std::reverse(items_, items_ + count_);
}

void ArrayListImpl::SetRange(LONG index, ICollection* collection) {
    CheckIndex(index, count_, u"ArrayListImpl::SetRange", u"idx");
    CheckNotNull(collection, u"ArrayListImpl::SetRange", u"collection");
    std::vector<InterfacePtr<IObject>> replacements = EnumerateItems(collection);
    // The limit is the capacity, not the count: the call can lengthen the list but does not
    // reallocate it.
    if (replacements.size() > static_cast<std::size_t>(capacity_ - index)) {
        ThrowArgumentOutOfRangeException(u"ArrayListImpl::SetRange", u"collection");
    }
    LONG end = index + static_cast<LONG>(replacements.size());
    for (InterfacePtr<IObject>& item : replacements) {
        // Past the old count there is no item to release. With 3 items, capacity 8 and 4
        // replacements from index 2, one old item is released and the count becomes 6.
        IObject* replaced = index < count_ ? items_[index] : nullptr;
        items_[index++] = item.Detach();
        ReleaseItem(replaced);
    }
    count_ = std::max(count_, end);
}

void ArrayListImpl::Sort(LONG start, LONG count, IComparer* comparer) {
    if (comparer != nullptr) {
        ThrowNotSupportedException(u"Passing a comparer is currently not supported.");
    }
    CheckPosition(start, count_, u"ArrayList::Sort", u"start");
    // Written as a subtraction because start + count could overflow.
    if (count < 0 || count > count_ - start) {
        ThrowArgumentOutOfRangeException(u"ArrayList::Sort", u"count");
    }
    SortObjects(items_ + start, count);
}

void ArrayListImpl::Sort() {
    Sort(0, count_, nullptr);
}

void ArrayListImpl::Sort(IComparer*) {
    ThrowException(u"ArrayListImpl::Sort is not implemented");
}

void ArrayListImpl::TrimToSize() {
    // An empty list goes back to the default capacity, not to 0.
    ChangeCapacity(count_ == 0 ? defaultCapacity : count_);
}

// ---- Storage

void ArrayListImpl::EnsureRoom(LONG position) {
    // A capacity set to 0 would never double, so growth starts again from the default.
    LONG capacity = capacity_ == 0 ? defaultCapacity : capacity_;
    // position is the index of a slot that must exist, so a capacity equal to it is still too
    // small: position 16 with capacity 16 gives 32. The test before doubling keeps the product
    // within LONG.
    while (position >= capacity) {
        if (capacity > std::numeric_limits<LONG>::max() / 2) {
            throw std::bad_alloc();
        }
        capacity *= 2;
    }
    // The first use needs a block even when the capacity already suffices.
    if (items_ == nullptr || capacity != capacity_) {
        Resize(capacity);
    }
}

void ArrayListImpl::ChangeCapacity(LONG capacity) {
    // Without a block the new capacity is only noted; EnsureRoom allocates it later.
    if (items_ == nullptr) {
        capacity_ = capacity;
    } else {
        Resize(capacity);
    }
}

// Also makes the first allocation, when items_ is still null. The capacity must not be below
// count_, and capacity_ changes only after the allocation has succeeded.
void ArrayListImpl::Resize(LONG capacity) {
    if (capacity == 0) {
        Memory::Free(std::exchange(items_, nullptr));
    } else {
        // On failure the old storage is still there and still the list's.
        auto* items = static_cast<IObject**>(
            Memory::Reallocate(items_, static_cast<std::size_t>(capacity) * sizeof(IObject*)));
        if (items == nullptr) {
            throw std::bad_alloc();
        }
        items_ = items;
    }
    capacity_ = capacity;
}

// Drops the references but leaves the pointers in their slots and count_ as it is; the caller must
// overwrite or give up those slots.
void ArrayListImpl::ReleaseItems(LONG start, LONG count) {
    std::for_each(items_ + start, items_ + start + count, ReleaseItem);
}

// Every interface of an object derives virtually from IObject, so an object has exactly one
// IObject pointer, the one its IObject query returns: comparing pointers is comparing
// identities.
LONG ArrayListImpl::FindForward(IObject* item, LONG start, LONG end) const {
    // end is exclusive, and the result counts from the start of the list, not from start. A null
    // item finds the first null entry.
    IObject** found = std::find(items_ + start, items_ + end, item);
    return found == items_ + end ? -1 : static_cast<LONG>(found - items_);
}

LONG ArrayListImpl::FindBackward(IObject* item, LONG start, LONG lowest) const {
    // lowest is inclusive, unlike the end of FindForward.
    for (LONG i = start; i >= lowest; --i) {
        if (items_[i] == item) {
            return i;
        }
    }
    return -1;
}
