/*
 * Wraps a Time as an object and takes its text and equality from the held value, so two separate
 * boxes of the same time compare equal.
 */
#include "timing/BoxedTime.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_NAMED_CLASS(BoxedTime, u"Time", BoxBase<Time>,
                           "7146BC6C-F413-4E1D-A73C-A51894A049E1")

BoxedTime::BoxedTime(Time value) : BoxBase<Time>(value) {}

String BoxedTime::ToString() {
    return GetValue().ToString();
}

// Every boxed time hashes alike, so that equal values always share a hash.
LONG BoxedTime::GetHashCode() {
    return 0;
}

bool BoxedTime::Equals(IObject* other) {
    InterfacePtr<BoxedTime> same = ClassCast<BoxedTime>(other);
    // The empty test comes first because an empty other passes the cast as an empty reference,
    // which has no value to read.
    return !same.IsEmpty() && same->GetValue() == GetValue();
}

InterfacePtr<IObject> BoxedTime::Clone() {
    return MakeObject<BoxedTime>(GetValue());
}

InterfacePtr<BoxedTime> Box(Time value) {
    return MakeObject<BoxedTime>(value);
}
