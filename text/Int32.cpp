/*
 * Boxes a signed 32-bit number. The object's text and hash pass the held value to static overloads
 * that work on a plain LONG, and formatting hands FormatInteger the sign, magnitude and raw bits
 * separately.
 */
#include "text/Int32.h"

#include "text/IntegerFormat.h"

PACELOT_DEFINE_CLASS(Int32, BoxBase<LONG>, "25178804-6A68-410E-A514-185FCC94AA00", IComparable,
                     IFormattable)

Int32::Int32(LONG value) : BoxBase<LONG>(value) {}

String Int32::ToString() {
    return ToString(GetValue(), u"G");
}

String Int32::ToString(const String& format, IFormatProvider* provider) {
    return ToString(GetValue(), format, provider);
}

LONG Int32::GetHashCode() {
    return GetHashCode(GetValue());
}

bool Int32::Equals(IObject* other) {
    InterfacePtr<Int32> same = TryClassCast<Int32>(other);
    return !same.IsEmpty() && same->GetValue() == GetValue();
}

LONG Int32::CompareTo(IObject* other) {
    if (other == nullptr) {
        return 1;
    }
    InterfacePtr<Int32> same = ClassCast<Int32>(other);
    return static_cast<LONG>(static_cast<ULONG>(GetValue()) - static_cast<ULONG>(same->GetValue()));
}

InterfacePtr<IObject> Int32::Clone() {
    return MakeObject<Int32>(GetValue());
}

String Int32::ToString(LONG value, const String& format, IFormatProvider* provider) {
    auto bits = static_cast<ULONG>(value);
    // Negating as unsigned also covers the smallest LONG: -2147483648 has the bits 0x80000000, and
    // 0 minus that is again 0x80000000, the magnitude 2147483648. Negating the LONG itself would
    // overflow.
    ULONG magnitude = value < 0 ? 0u - bits : bits;
    return FormatInteger(value < 0, magnitude, bits, format, provider);
}

// The low 15 bits move to the top half (bit 31 stays clear) and the high 16 to the low half.
LONG Int32::GetHashCode(LONG value) {
    auto bits = static_cast<ULONG>(value);
    // For example, 1 gives 0x00010000 and -1 gives 0x7FFFFFFF. Bit 15 is dropped, so 0 and 0x8000
    // both hash to 0.
    return static_cast<LONG>(((bits & 0x7FFF) << 16) | (bits >> 16));
}
