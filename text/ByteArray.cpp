/*
 * Refuses the text, hash, equality and ordering of byte arrays: every function throws, so none
 * needs a return value.
 */
#include "text/ByteArray.h"

#include "runtime/Throw.h"

String ByteArray::ToString() const {
    ThrowNotImplementedException(u"ByteArray::ToString");
}

String ByteArray::ToString(const String&) const {
    ThrowNotImplementedException(u"ByteArray::ToString");
}

// The three ToString overloads report one name, so the message does not tell them apart.
String ByteArray::ToString(const String&, IFormatProvider*) const {
    ThrowNotImplementedException(u"ByteArray::ToString");
}

bool ByteArray::Equals(const ByteArray&) const {
    ThrowNotImplementedException(u"ByteArray::Equals");
}

LONG ByteArray::GetHashCode() const {
    ThrowNotImplementedException(u"ByteArray::GetHashCode");
}

LONG ByteArray::CompareTo(const ByteArray&) const {
    ThrowNotImplementedException(u"ByteArray::CompareTo");
}
