/*
 * Boxes a ULONG as an object that can be compared, cloned, hashed and formatted, leaving the text
 * to FormatInteger and the hash code to Int32.
 */
#include "text/UInt32.h"

#include "text/Int32.h"
#include "text/IntegerFormat.h"

PACELOT_DEFINE_CLASS(UInt32, BoxBase<ULONG>, "1969E426-4B63-4A8D-A546-69EC4AE10569", IComparable)

UInt32::UInt32(ULONG value) : BoxBase<ULONG>(value) {}

String UInt32::ToString() {
    return ToString(GetValue(), u"G");
}

LONG UInt32::GetHashCode() {
    return Int32::GetHashCode(static_cast<LONG>(GetValue()));
}

// A box of another class is unequal even when it holds the same number.
bool UInt32::Equals(IObject* other) {
    InterfacePtr<UInt32> same = TryClassCast<UInt32>(other);
    return !same.IsEmpty() && same->GetValue() == GetValue();
}

LONG UInt32::CompareTo(IObject* other) {
    // Any value sorts after null.
    if (other == nullptr) {
        return 1;
    }
    InterfacePtr<UInt32> same = ClassCast<UInt32>(other);
    return static_cast<LONG>(GetValue() - same->GetValue());
}

InterfacePtr<IObject> UInt32::Clone() {
    return MakeObject<UInt32>(GetValue());
}

String UInt32::ToString(ULONG value, const String& format, IFormatProvider* provider) {
    return FormatInteger(false, value, value, format, provider);
}
