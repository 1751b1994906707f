/*
 * Orders, equates and hashes strings. The comparisons pass the character pointers to the wide C
 * runtime functions, which return a negative, zero or positive number and stop at the first 0
 * unit. The operators at the end go through the Order overloads, so that one macro body serves
 * strings and raw pointers on either side.
 */
#include "platform/kernel/WideString.h"
#include "text/BoxedString.h"
#include "text/StringBuffer.h"

using namespace string_detail;

INT String::Compare(const String& strA, const String& strB) {
    return wcscmp(strA.chars_, strB.chars_);
}

INT String::Compare(const String& strA, const String& strB, bool ignoreCase) {
    return ignoreCase ? _wcsicmp(strA.chars_, strB.chars_) : wcscmp(strA.chars_, strB.chars_);
}

// Compares two ranges of the same length, which must lie inside both strings: "ab" against "abc"
// with length 3 throws rather than comparing what is there.
INT String::Compare(const String& strA, INT indexA, const String& strB, INT indexB, INT length,
                    bool ignoreCase) {
    const WCHAR* method = u"String::Compare";
    RequireInRange(indexA >= 0 && indexA <= strA.Length(), method, u"indexA");
    RequireInRange(indexB >= 0 && indexB <= strB.Length(), method, u"indexB");
    RequireInRange(length >= 0 && length <= strA.Length() - indexA &&
                       length <= strB.Length() - indexB,
                   method, u"length");
    const WCHAR* a = strA.chars_ + indexA;
    const WCHAR* b = strB.chars_ + indexB;
    auto count = static_cast<std::size_t>(length);
    return ignoreCase ? _wcsnicmp(a, b, count) : wcsncmp(a, b, count);
}

// A null pointer compares like the empty string.
INT String::Compare(const WCHAR* text) const {
    return wcscmp(chars_, text != nullptr ? text : u"");
}

INT String::CompareNoCase(const WCHAR* text) const {
    return _wcsicmp(chars_, text != nullptr ? text : u"");
}

INT String::CompareTo(IObject* other) const {
    // Any string, even an empty one, sorts after null.
    if (other == nullptr) {
        return 1;
    }
    InterfacePtr<BoxedString> boxed = ClassCast<BoxedString>(other);
    return wcscmp(chars_, boxed->GetValue().chars_);
}

bool String::Equals(const String& other) const {
    return wcscmp(chars_, other.chars_) == 0;
}

bool String::Equals(const String& a, const String& b) {
    return a.Equals(b);
}

// An object that is not a BoxedString is simply unequal, whereas CompareTo uses ClassCast for it.
bool String::Equals(IObject* other) const {
    InterfacePtr<BoxedString> boxed = TryClassCast<BoxedString>(other);
    return !boxed.IsEmpty() && Equals(boxed->GetValue());
}

LONG String::GetHashCode() const {
    // Unsigned arithmetic, so that overflow wraps. For "a" the result is (5381 * 33) ^ 97 =
    // 177604.
    DWORD hash = 5381;
    for (INT i = 0; i < Length(); ++i) {
        hash = (hash * 33) ^ chars_[i];
    }
    // Clearing the top bit keeps the result from being negative.
    return static_cast<LONG>(hash & 0x7FFFFFFF);
}

namespace {

INT Order(const String& a, const WCHAR* b) {
    return a.Compare(b);
}

// Compare needs the String on its left, so the operands are swapped and the sign is turned back.
INT Order(const WCHAR* a, const String& b) {
    return -b.Compare(a);
}

INT Order(const String& a, const String& b) {
    return String::Compare(a, b);
}

} // namespace

// The argument op serves twice, in the operator's name and in the test of the order against 0.
#define PACELOT_STRING_COMPARISON(op)                                                              \
    bool operator op(const String& a, const String& b) {                                           \
        return Order(a, b) op 0;                                                                   \
    }                                                                                              \
    bool operator op(const String& a, const WCHAR* b) {                                            \
        return Order(a, b) op 0;                                                                   \
    }                                                                                              \
    bool operator op(const WCHAR* a, const String& b) {                                            \
        return Order(a, b) op 0;                                                                   \
    }

PACELOT_STRING_COMPARISON(==)
PACELOT_STRING_COMPARISON(!=)
PACELOT_STRING_COMPARISON(<)
PACELOT_STRING_COMPARISON(>)
PACELOT_STRING_COMPARISON(<=)
PACELOT_STRING_COMPARISON(>=)
