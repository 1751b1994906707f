/*
 * Orders two objects, nulls first, by asking the first for its IComparable.
 */
#include "collections/Comparer.h"

#include "runtime/CoreInterfaces.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(Comparer, Object, "241BFD37-86BD-442B-BE79-681165EAB89A", IComparer)

InterfacePtr<IComparer> Comparer::Create() {
    return InterfacePtr<IComparer>(new Comparer);
}

LONG Comparer::Compare(IObject* first, IObject* second) {
    return CompareObjects(first, second);
}

LONG Comparer::CompareObjects(IObject* first, IObject* second) {
    if (first == nullptr) {
        return second == nullptr ? 0 : -1;
    }
    // Only first is known to be non-null here; a null second is left to CompareTo.
    return InterfacePtr<IComparable>(first)->CompareTo(second);
}
