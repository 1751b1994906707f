// Raw bytes (registry binary values, file contents) as a value: a handle to an Array of
// bytes. Its text, hash, equality and ordering are not implemented and throw.
#pragma once

#include "text/Array.h"
#include "text/String.h"

class ByteArray : public Array<BYTE> {
public:
    using Array<BYTE>::Array;
    ByteArray(const Array<BYTE>& bytes) : Array<BYTE>(bytes) {}

    // Each throws NotImplementedException naming the operation, e.g. "ByteArray::ToString".
    [[noreturn]] String ToString() const;
    [[noreturn]] String ToString(const String& format) const;
    [[noreturn]] String ToString(const String& format, IFormatProvider* provider) const;
    [[noreturn]] bool Equals(const ByteArray& other) const;
    [[noreturn]] LONG GetHashCode() const;
    [[noreturn]] LONG CompareTo(const ByteArray& other) const;
};
