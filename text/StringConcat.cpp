/*
 * Concatenates and joins strings with one allocation per result. Operands become Piece entries
 * that point at existing characters; Joined adds up their lengths, allocates once and copies them
 * in order. Objects are first turned into strings by FromObject, and arrays go through
 * JoinedStrings, which can put a separator between the elements.
 */
#include "platform/kernel/WideString.h"
#include "runtime/Memory.h"
#include "runtime/Object.h"
#include "text/StringBuffer.h"

#include <initializer_list>

using namespace string_detail;

namespace {

// Borrows the characters without owning them, so their source must live until Joined has copied
// them. The length counts characters, not bytes.
struct Piece {
    const WCHAR* characters;
    INT length;
};

Piece PieceOf(const String& text) {
    return {text.GetBuffer(), text.Length()};
}

// One new buffer holding the pieces one after the other; the empty string when all are empty.
String Joined(const Piece* pieces, std::size_t count) {
    INT total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        total += pieces[i].length;
    }
    if (total == 0) {
        return String();
    }
    // The room for the terminator is added by AllocateString, so total counts only the characters.
    WCHAR* characters = AllocateString(total);
    WCHAR* out = characters;
    for (std::size_t i = 0; i < count; ++i) {
        Memory::Copy(out, pieces[i].characters,
                     static_cast<std::size_t>(pieces[i].length) * sizeof(WCHAR));
        out += pieces[i].length;
    }
    return String::AdoptBuffer(characters);
}

String Joined(std::initializer_list<Piece> pieces) {
    return Joined(pieces.begin(), pieces.size());
}

// A null separator means none, while an empty one merely adds pieces of length 0.
String JoinedStrings(const String* values, INT count, const String* separator) {
    // Three values with a separator need 3 + 2 = 5 pieces. The test for count > 0 keeps an empty
    // list from asking for -1.
    Array<Piece> pieces(count > 0 && separator != nullptr ? 2 * count - 1 : count);
    INT next = 0;
    for (INT i = 0; i < count; ++i) {
        if (i > 0 && separator != nullptr) {
            pieces[next++] = PieceOf(*separator);
        }
        pieces[next++] = PieceOf(values[i]);
    }
    return Joined(pieces.Data(), static_cast<std::size_t>(pieces.Length()));
}

} // namespace

String String::Concat(const String& a, const String& b) {
    return Joined({PieceOf(a), PieceOf(b)});
}

String String::Concat(const String& a, const String& b, const String& c) {
    return Joined({PieceOf(a), PieceOf(b), PieceOf(c)});
}

String String::Concat(const String& a, const String& b, const String& c, const String& d) {
    return Joined({PieceOf(a), PieceOf(b), PieceOf(c), PieceOf(d)});
}

String String::Concat(const Array<String>& values) {
    return JoinedStrings(values.Data(), values.Length(), nullptr);
}

String String::Concat(IObject* a) {
    return FromObject(a);
}

String String::Concat(IObject* a, IObject* b) {
    return Concat(FromObject(a), FromObject(b));
}

String String::Concat(IObject* a, IObject* b, IObject* c) {
    return Concat(FromObject(a), FromObject(b), FromObject(c));
}

String String::Concat(IObject* a, IObject* b, IObject* c, IObject* d) {
    return Concat(FromObject(a), FromObject(b), FromObject(c), FromObject(d));
}

// The texts array keeps the converted strings alive while the pieces point into them.
String String::Concat(const Array<InterfacePtr<IObject>>& objects) {
    Array<String> texts(objects.Length());
    for (INT i = 0; i < objects.Length(); ++i) {
        texts[i] = FromObject(objects[i]);
    }
    return Concat(texts);
}

// The new buffer is complete before the assignment replaces the old one, so a string can be
// appended to itself.
String& String::operator+=(const String& text) {
    return *this = Concat(*this, text);
}

String& String::operator+=(const WCHAR* text) {
    if (text == nullptr) {
        return *this;
    }
    // The text may point into this string's own buffer, since it is copied before the assignment.
    return *this = Joined({PieceOf(*this), {text, static_cast<INT>(wcslen(text))}});
}

String& String::operator+=(WCHAR c) {
    return *this = Joined({PieceOf(*this), {&c, 1}});
}

String& String::operator+=(const char* text) {
    return *this += String(text);
}

String& String::operator+=(char c) {
    // The widened value selects the WCHAR overload; passing c itself would call this operator
    // again without end.
    return *this += WidenCharacter(c);
}

String String::Join(const String& separator, const Array<String>& values) {
    return Join(separator, values, 0, values.Length());
}

// Joins only the chosen range: values "a", "b", "c" with separator ",", start 1 and count 2 give
// "b,c". A start equal to the array's length is valid with count 0 and gives the empty string.
String String::Join(const String& separator, const Array<String>& values, INT start, INT count) {
    const WCHAR* method = u"String::Join";
    RequireInRange(start >= 0 && start <= values.Length(), method, u"start");
    RequireInRange(count >= 0 && count <= values.Length() - start, method, u"count");
    return JoinedStrings(values.Data() + start, count, &separator);
}

String operator+(const String& a, const String& b) {
    return String::Concat(a, b);
}

// The character becomes a String of its own first, so this costs a temporary besides the result.
String operator+(const String& a, WCHAR b) {
    return String::Concat(a, String(b));
}

String operator+(WCHAR a, const String& b) {
    return String::Concat(String(a), b);
}

String operator+(const String& a, const WCHAR* b) {
    return String::Concat(a, String(b));
}

String operator+(const WCHAR* a, const String& b) {
    return String::Concat(String(a), b);
}
