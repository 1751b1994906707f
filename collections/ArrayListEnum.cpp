/*
 * Walks a fixed window of a list by position and reads the items through the list itself. The
 * version noted at construction is compared with the list's, so a walk fails once the list has
 * been added to or cleared. A walk begins before the first item, so MoveNext must succeed before
 * Current can be read.
 */
#include "collections/ArrayListEnum.h"

#include "collections/ArrayListImpl.h"
#include "collections/EnumerationSupport.h"
#include "runtime/Throw.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(ArrayListEnum, Object, "122F14F2-2261-4E1F-B185-E6C7F7A70EC4", IEnumerator,
                     ICloneable)

ArrayListEnum::ArrayListEnum(ArrayList* list, LONG start, LONG count)
    : list_(list), listImpl_(ClassCast<ArrayListImpl>(list)), start_(start), count_(count),
      version_(listImpl_->Version()) {}

// The Object base is built afresh, not copied, while the version and position carry over.
ArrayListEnum::ArrayListEnum(const ArrayListEnum& other)
    : Object(), list_(other.list_), listImpl_(other.listImpl_), start_(other.start_),
      count_(other.count_), version_(other.version_), position_(other.position_) {}

InterfacePtr<IEnumerator> ArrayListEnum::Create(ArrayList* list, LONG start, LONG count) {
    return InterfacePtr<IEnumerator>(new ArrayListEnum(list, start, count));
}

bool ArrayListEnum::MoveNext() {
    CheckVersion();
    // The position stops one past the last item, where it would otherwise keep growing.
    if (position_ < count_) {
        // With count 2 the position goes -1, 0, 1, 2 and MoveNext gives true, true, false; further
        // calls stay at 2.
        ++position_;
    }
    return position_ < count_;
}

bool ArrayListEnum::Next(REFIID iid, void** result) {
    return MoveNextAndQuery(*this, iid, result);
}

// A range's enumerator would otherwise reach past the range into the rest of the base list.
InterfacePtr<IObject> ArrayListEnum::Current() {
    CheckVersion();
    if (position_ < 0 || position_ >= count_) {
        ThrowArgumentOutOfRangeException(u"ArrayListImpl::Item", u"index");
    }
    // For start 3 and position 1 this reads item 4 of the list.
    return list_->Item(start_ + position_);
}

void ArrayListEnum::Reset() {
    CheckVersion();
    position_ = -1;
}

InterfacePtr<IObject> ArrayListEnum::Clone() {
    CheckVersion();
    return InterfacePtr<IObject>(static_cast<IEnumerator*>(new ArrayListEnum(*this)));
}

void ArrayListEnum::CheckVersion() const {
    CheckEnumeratorVersion(version_, listImpl_->Version());
}
