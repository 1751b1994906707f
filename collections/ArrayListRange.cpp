/*
 * Turns positions within a stretch of a base list into base positions and passes the work on,
 * storing no items of its own. Calls that touch the base list first go through CheckBase, directly
 * or through the method they delegate to, then check their arguments against count_, and only then
 * add offset_. Search results travel the other way through ToRangeIndex. The range's own state is
 * just offset_ and count_, so each insertion or removal made here must change count_ by what the
 * base list gained or lost, or the next CheckBase works with a wrong length.
 */
#include "collections/ArrayListRange.h"

#include "collections/ArrayListEnum.h"
#include "collections/ListChecks.h"
#include "runtime/Throw.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(ArrayListRange, Object, "7F1FF5C3-D8B4-4FEF-8B51-BB69973CDB4C", ArrayList,
                     ICloneable)

// ---- Creation

ArrayListRange::ArrayListRange(ArrayList* base, LONG offset, LONG count)
    : base_(base), offset_(offset), count_(count) {}

InterfacePtr<ArrayList> ArrayListRange::Create(ArrayList* base, LONG offset, LONG count) {
    return InterfacePtr<ArrayList>(new ArrayListRange(base, offset, count));
}

InterfacePtr<IObject> ArrayListRange::Clone() {
    CheckBase();
    return InterfacePtr<IObject>(new ArrayListRange(base_, offset_, count_));
}

// ---- IEnumerable, ICollection and IList

InterfacePtr<IEnumerator> ArrayListRange::GetEnumerator() {
    CheckBase();
    return ArrayListEnum::Create(base_, offset_, count_);
}

LONG ArrayListRange::Count() {
    CheckBase();
    return count_;
}

void ArrayListRange::CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) {
    // GetEnumerator already runs CheckBase, so the check is not repeated here.
    InterfacePtr<IEnumerator> items = GetEnumerator();
    for (LONG i = 0; items->MoveNext(); ++i) {
        array[start + i] = items->Current();
    }
}

bool ArrayListRange::IsFixedSize() {
    CheckBase();
    return base_->IsFixedSize();
}

bool ArrayListRange::IsReadOnly() {
    CheckBase();
    return base_->IsReadOnly();
}

InterfacePtr<IObject> ArrayListRange::Item(LONG index) {
    CheckBase();
    CheckIndex(index, count_, u"ArrayListRange::Item", u"idx");
    return base_->Item(offset_ + index);
}

// Appending at the end of the base list instead would put the item outside the range and
// bring the base item that follows the range into it.
LONG ArrayListRange::Add(IObject* item) {
    CheckBase();
    // The base insertion comes first, so count_ stays unchanged if it throws. The old count is the
    // new item's index: with count_ 3 the item lands at range index 3 and count_ becomes 4.
    base_->Insert(offset_ + count_, item);
    return count_++;
}

void ArrayListRange::Clear() {
    CheckBase();
    // Only this range's stretch is removed; the rest of the base list stays. An empty range skips
    // the base call because its offset may be the base list's very end.
    if (count_ > 0) {
        base_->RemoveRange(offset_, count_);
        count_ = 0;
    }
}

bool ArrayListRange::Contains(IObject* item) {
    return IndexOf(item) >= 0;
}

// An empty range may stand at the very end of the base list, where the base list's search
// refuses its start; it holds nothing to find.
LONG ArrayListRange::IndexOf(IObject* item) {
    CheckBase();
    return count_ == 0 ? -1 : ToRangeIndex(base_->IndexOf(item, offset_, count_));
}

void ArrayListRange::Insert(LONG index, IObject* item) {
    CheckBase();
    CheckPosition(index, count_, u"ArrayListRange::Insert", u"idx");
    base_->Insert(offset_ + index, item);
    ++count_;
}

void ArrayListRange::Remove(IObject* item) {
    // The search covers the range alone, so an identical item elsewhere in the base list is not
    // removed. IndexOf returns a range index, which needs the offset added again.
    LONG index = IndexOf(item);
    if (index >= 0) {
        base_->RemoveAt(offset_ + index);
        --count_;
    }
}

void ArrayListRange::RemoveAt(LONG index) {
    CheckBase();
    CheckIndex(index, count_, u"ArrayListRange::RemoveAt", u"idx");
    base_->RemoveAt(offset_ + index);
    --count_;
}

// ---- Range operations

void ArrayListRange::SetCapacity(LONG capacity) {
    CheckBase();
    // A negative value has to be refused before the addition, which could hide it: with offset 4,
    // a capacity of -2 would reach the base list as 2.
    if (capacity < 0) {
        ThrowArgumentOutOfRangeException(u"ArrayListRange::Capacity", u"capacity");
    }
    base_->SetCapacity(offset_ + capacity);
}

LONG ArrayListRange::Capacity() {
    CheckBase();
    return base_->Capacity() - offset_;
}

void ArrayListRange::AddRange(ICollection* collection) {
    CheckBase();
    CheckNotNull(collection, u"ArrayListRange::AddRange", u"collection");
    InsertItems(count_, collection);
}

InterfacePtr<ArrayList> ArrayListRange::GetRange(LONG start, LONG count) {
    CheckBase();
    CheckStartAndCount(start, count, count_, u"ArrayListRange::GetRange");
    // Building on base_ keeps nested ranges one step from the items: offset 4 and start 2 give
    // offset 6. The new range has its own count_, so items inserted or removed through it do not
    // change the count here.
    return Create(base_, offset_ + start, count);
}

LONG ArrayListRange::IndexOf(IObject* item, LONG start, LONG count) {
    CheckBase();
    CheckStartAndCount(start, count, count_, u"ArrayListRange::IndexOf");
    return ToRangeIndex(base_->IndexOf(item, offset_ + start, count));
}

LONG ArrayListRange::IndexOf(IObject* item, LONG start) {
    CheckBase();
    CheckIndex(start, count_, u"ArrayListRange::IndexOf", u"start");
    // The count limits the search to the range: with 5 items and start 2, the 3 items from there
    // on are searched, not the base items that follow.
    return ToRangeIndex(base_->IndexOf(item, offset_ + start, count_ - start));
}

void ArrayListRange::InsertRange(LONG index, ICollection* collection) {
    CheckBase();
    CheckPosition(index, count_, u"ArrayListRange::InsertRange", u"idx");
    InsertItems(index, collection);
}

LONG ArrayListRange::LastIndexOf(IObject* item, LONG start, LONG count) {
    CheckBase();
    CheckPosition(start, count_, u"ArrayListRange::LastIndexOf", u"start");
    CheckCountDown(start, count, u"ArrayListRange::LastIndexOf");
    return ToRangeIndex(base_->LastIndexOf(item, offset_ + start, count));
}

LONG ArrayListRange::LastIndexOf(IObject* item, LONG start) {
    CheckBase();
    CheckIndex(start, count_, u"ArrayListRange::LastIndexOf", u"start");
    // Passing start as the count makes the search end at the range's first item: with offset 5 and
    // start 3 it runs from base position 8 down to 5.
    return ToRangeIndex(base_->LastIndexOf(item, offset_ + start, start));
}

LONG ArrayListRange::LastIndexOf(IObject* item) {
    CheckBase();
    if (count_ == 0) {
        return -1;
    }
    return ToRangeIndex(base_->LastIndexOf(item, offset_ + count_ - 1, count_ - 1));
}

void ArrayListRange::RemoveRange(LONG start, LONG count) {
    CheckBase();
    CheckStartAndCount(start, count, count_, u"ArrayListRange::RemoveRange");
    base_->RemoveRange(offset_ + start, count);
    count_ -= count;
}

void ArrayListRange::Reverse(LONG start, LONG count) {
    CheckBase();
    CheckStartAndCount(start, count, count_, u"ArrayListRange::Reverse");
    base_->Reverse(offset_ + start, count);
}

void ArrayListRange::Reverse() {
    CheckBase();
    if (count_ > 0) {
        base_->Reverse(offset_, count_);
    }
}

void ArrayListRange::SetRange(LONG index, ICollection* collection) {
    CheckBase();
    CheckPosition(index, count_, u"ArrayListRange::SetRange", u"idx");
    // Only index is checked against the range. A collection longer than the remaining items goes
    // on into the base items behind the range.
    base_->SetRange(offset_ + index, collection);
}

void ArrayListRange::Sort(LONG start, LONG count, IComparer* comparer) {
    CheckBase();
    CheckStartAndCount(start, count, count_, u"ArrayListRange::Sort");
    base_->Sort(offset_ + start, count, comparer);
}

void ArrayListRange::Sort() {
    // A null comparer is handed on to the base list; CheckBase runs in the overload called here.
    Sort(static_cast<IComparer*>(nullptr));
}

void ArrayListRange::Sort(IComparer* comparer) {
    CheckBase();
    base_->Sort(offset_, count_, comparer);
}

void ArrayListRange::TrimToSize() {
    CheckBase();
    // This affects the whole base list's capacity, not just the range's part.
    base_->TrimToSize();
}

void ArrayListRange::CheckBase() {
    // Notices only a base list that has become too short: with offset 4 and count_ 6, a base of 10
    // items passes and one of 9 throws. Items moved or inserted by others go unnoticed, and the
    // range then shows whatever stands at its positions.
    if (base_->Count() - offset_ < count_) {
        ThrowException(u"List range error : base list modified while using range");
    }
}

LONG ArrayListRange::ToRangeIndex(LONG baseIndex) const {
    // Not found has to be singled out before subtracting, since -1 with offset 4 would become -5.
    // A hit at base index 9 becomes 5.
    return baseIndex < 0 ? -1 : baseIndex - offset_;
}

void ArrayListRange::InsertItems(LONG index, ICollection* collection) {
    // Measuring the base list before and after gives the growth without asking the collection for
    // its size: from 10 to 13 items adds 3 to count_.
    LONG before = base_->Count();
    base_->InsertRange(offset_ + index, collection);
    count_ += base_->Count() - before;
}
