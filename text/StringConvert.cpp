/*
 * Converts strings to numbers, to narrow bytes and to character arrays. The number conversions
 * accept a text only if parsing reaches its terminator. The array conversions return new arrays
 * with room for a closing 0, whereas CopyTo writes into an array of the caller.
 */
#include "platform/kernel/Conversion.h"
#include "platform/kernel/WideString.h"
#include "runtime/Memory.h"
#include "runtime/Throw.h"
#include "runtime/TypeImpl.h"
#include "text/BoxedString.h"
#include "text/Int32.h"
#include "text/StringBuffer.h"
#include "text/UInt32.h"

using namespace string_detail;

namespace {

// Text left over after the number: the string is not one of the type the IID names.
[[noreturn]] void ThrowNotANumber(REFIID targetType) {
    InterfacePtr<Type> stringType = MakeObject<TypeImpl>(&BoxedString::ClassDescriptor());
    ThrowInvalidCastException(targetType, stringType);
}

// Reports a bad count under the name length, which is what the calling methods name that
// parameter.
void CheckSubRange(const WCHAR* method, INT length, INT index, INT count) {
    RequireInRange(index >= 0 && index <= length, method, u"index");
    RequireInRange(count >= 0 && count <= length - index, method, u"length");
}

// Bytes that a conversion does not write stay 0.
Array<BYTE> ClearedBytes(INT length) {
    Array<BYTE> bytes(length);
    Memory::Fill(bytes.Data(), 0, static_cast<std::size_t>(length));
    return bytes;
}

} // namespace

LONG String::ToInt32() const {
    WCHAR* end = nullptr;
    // Base 0 lets the prefix choose the base: "0x1F" gives 31 and "010" gives 8.
    LONG value = wcstol(chars_, &end, 0);
    // The end pointer stands at the first character not taken, so "12x" and "12 " both throw. An
    // empty text passes and gives 0.
    if (*end != 0) {
        ThrowNotANumber(ValueTypeTraits<LONG>::guid);
    }
    return value;
}

ULONG String::ToUInt32() const {
    WCHAR* end = nullptr;
    ULONG value = wcstoul(chars_, &end, 0);
    if (*end != 0) {
        ThrowNotANumber(ValueTypeTraits<ULONG>::guid);
    }
    return value;
}

Array<BYTE> String::ToAChar() const {
    Array<BYTE> bytes = ClearedBytes(Length() + 1);
    // The length -1 makes the conversion read up to the terminator and convert that as well.
    WideCharToMultiByte(CP_ACP, 0, chars_, -1, reinterpret_cast<LPSTR>(bytes.Data()),
                        bytes.Length(), nullptr, nullptr);
    return bytes;
}

// Converts exactly the range: the conversion reads a zero-terminated text, so the range is
// cut out first rather than read in place, where the character after it would be taken too.
Array<BYTE> String::ToAChar(INT index, INT length) const {
    CheckSubRange(u"String::ToAChar", Length(), index, length);
    String range = SubString(index, length);
    Array<BYTE> bytes = ClearedBytes(length + 1);
    wcstombs(reinterpret_cast<char*>(bytes.Data()), range.chars_,
             static_cast<std::size_t>(length) + 1);
    return bytes;
}

Array<WCHAR> String::ToChar() const {
    return ToChar(0, Length());
}

// The result is one longer than the range: "abc" in full gives four elements, the last being 0.
Array<WCHAR> String::ToChar(INT index, INT length) const {
    CheckSubRange(u"String::ToChar", Length(), index, length);
    Array<WCHAR> characters(length + 1);
    Memory::Copy(characters.Data(), chars_ + index,
                 static_cast<std::size_t>(length) * sizeof(WCHAR));
    characters[length] = 0;
    return characters;
}

void String::CopyTo(INT srcIndex, Array<WCHAR>& destination, INT dstIndex, INT count) const {
    const WCHAR* method = u"String::CopyTo";
    RequireInRange(srcIndex >= 0 && srcIndex <= Length(), method, u"srcIndex");
    // An index at the very end is refused, so an empty destination throws even for count 0.
    RequireInRange(dstIndex >= 0 && dstIndex < destination.Length(), method, u"dstIndex");
    // The strict comparison leaves at least one element behind the copied ones: with 5 elements
    // and dstIndex 2, count may be at most 2. That element is not written here.
    RequireInRange(count >= 0 && count <= Length() - srcIndex &&
                       count < destination.Length() - dstIndex,
                   method, u"count");
    Memory::Copy(destination.Data() + dstIndex, chars_ + srcIndex,
                 static_cast<std::size_t>(count) * sizeof(WCHAR));
}
