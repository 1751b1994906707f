/*
 * Builds new strings from existing ones: slices, inserts, removals, replacements, pieces, case
 * changes, trimming and padding. No method here writes to the buffer of its own string; a changed
 * text goes into a fresh buffer, and several methods return the string itself when there is
 * nothing to do. Trimming finds the first and last kept positions and hands them to Between, while
 * case changes and the single-character Replace run through Mapped.
 */
#include "platform/kernel/WideString.h"
#include "runtime/Memory.h"
#include "text/StringBuffer.h"

#include <climits>
#include <vector>

using namespace string_detail;

namespace {

// The front scan stops at the first 0 code unit, as the zero-terminated scan it mirrors does.
INT FirstKept(const String& text, const Array<WCHAR>& set) {
    const WCHAR* characters = text.GetBuffer();
    INT position = 0;
    while (position < text.Length() && characters[position] != 0 &&
           IsInSet(characters[position], set)) {
        ++position;
    }
    return position;
}

// Returns -1 when every character is in the set or the text is empty. There is no stop at a 0 unit
// here, unlike in FirstKept.
INT LastKept(const String& text, const Array<WCHAR>& set) {
    INT position = text.Length() - 1;
    while (position >= 0 && IsInSet(text.GetBuffer()[position], set)) {
        --position;
    }
    return position;
}

// Both ends are inclusive. A fully trimmed text arrives with last below first, as two blanks give
// first 2 and last -1, and yields the empty string.
String Between(const String& text, INT first, INT last) {
    if (last < first) {
        return String();
    }
    return StringFrom(text.GetBuffer() + first, last - first + 1);
}

template <class Map> String Mapped(const String& text, Map map) {
    if (text.IsEmpty()) {
        return text;
    }
    // AllocateString has already set the terminator, so the loop fills only the characters before
    // it.
    WCHAR* characters = AllocateString(text.Length());
    for (INT i = 0; i < text.Length(); ++i) {
        characters[i] = map(text.GetBuffer()[i]);
    }
    return String::AdoptBuffer(characters);
}

void Append(std::vector<WCHAR>& out, const WCHAR* characters, INT count) {
    out.insert(out.end(), characters, characters + count);
}

} // namespace

String String::SubString(INT index) const {
    RequireInRange(index >= 0 && index <= Length(), u"String::SubString", u"index");
    return StringFrom(chars_ + index, Length() - index);
}

// The index is checked first, so that Length() - index cannot be negative. Comparing length with
// that difference also avoids the overflow that index + length could run into.
String String::SubString(INT index, INT length) const {
    const WCHAR* method = u"String::SubString";
    RequireInRange(index >= 0 && index <= Length(), method, u"index");
    RequireInRange(length >= 0 && length <= Length() - index, method, u"length");
    return StringFrom(chars_ + index, length);
}

// An index equal to Length() is allowed and appends the value.
String String::Insert(INT index, const String& value) const {
    RequireInRange(index >= 0 && index <= Length(), u"String::Insert", u"index");
    return Concat(SubString(0, index), value, SubString(index));
}

// Joins what lies before and after the gap: "abcdef" with start 1 and count 2 gives "a" + "def".
String String::Remove(INT start, INT count) const {
    const WCHAR* method = u"String::Remove";
    RequireInRange(start >= 0 && start <= Length(), method, u"start");
    RequireInRange(count >= 0 && count <= Length() - start, method, u"count");
    return Concat(SubString(0, start), SubString(start + count));
}

String String::Replace(WCHAR oldChar, WCHAR newChar) const {
    return Mapped(*this, [&](WCHAR c) { return c == oldChar ? newChar : c; });
}

String String::Replace(const String& oldValue, const String& newValue) const {
    // An empty pattern matches everywhere without advancing rest, so the loop below would never
    // end.
    if (oldValue.IsEmpty()) {
        return *this;
    }
    const WCHAR* found = wcsstr(chars_, oldValue.chars_);
    if (found == nullptr) {
        return *this;
    }
    std::vector<WCHAR> out;
    out.reserve(static_cast<std::size_t>(Length()));
    const WCHAR* rest = chars_;
    // The search continues behind each match in the old text, so inserted text is not searched
    // again and matches do not overlap: replacing "aa" by "b" in "aaa" gives "ba".
    for (; found != nullptr; found = wcsstr(rest, oldValue.chars_)) {
        Append(out, rest, static_cast<INT>(found - rest));
        Append(out, newValue.chars_, newValue.Length());
        rest = found + oldValue.Length();
    }
    Append(out, rest, static_cast<INT>(chars_ + Length() - rest));
    return StringFrom(out.data(), static_cast<INT>(out.size()));
}

Array<String> String::Split(const Array<WCHAR>& separators) const {
    return Split(separators, INT_MAX);
}

// Returns at most maximum pieces, the last one keeping any further separators: "a,b,c" with
// maximum 2 gives "a" and "b,c". A maximum of 1 or less still returns one piece, the whole text.
Array<String> String::Split(const Array<WCHAR>& separators, INT maximum) const {
    std::vector<INT> cuts; // positions of the separators that end a piece
    INT next = 0;
    while (static_cast<INT>(cuts.size()) + 1 < maximum) {
        INT cut = IndexOfAny(separators, next);
        if (cut < 0) {
            break;
        }
        cuts.push_back(cut);
        // After a separator at the very end, next equals Length(), which IndexOfAny accepts; the
        // last piece is then empty.
        next = cut + 1;
    }
    Array<String> pieces(static_cast<INT>(cuts.size()) + 1);
    INT pieceStart = 0;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        pieces[static_cast<INT>(i)] = SubString(pieceStart, cuts[i] - pieceStart);
        pieceStart = cuts[i] + 1;
    }
    pieces[static_cast<INT>(cuts.size())] = SubString(pieceStart);
    return pieces;
}

String String::ToLower() const {
    return Mapped(*this, [](WCHAR c) { return towlower(c); });
}

String String::ToUpper() const {
    return Mapped(*this, [](WCHAR c) { return towupper(c); });
}

const Array<WCHAR>& String::WhiteSpace() {
    // Built once, on the first call, and shared by later callers through the returned reference.
    static const Array<WCHAR> whiteSpace = [] {
        const WCHAR units[] = {0x0009, 0x000A, 0x000B, 0x000C, 0x000D, 0x0020, 0x00A0,
                               0x2000, 0x2001, 0x2002, 0x2003, 0x2004, 0x2005, 0x2006,
                               0x2007, 0x2008, 0x2009, 0x200A, 0x200B, 0x3000, 0xFEFF};
        Array<WCHAR> set(static_cast<INT>(sizeof(units) / sizeof(units[0])));
        Memory::Copy(set.Data(), units, sizeof(units));
        return set;
    }();
    return whiteSpace;
}

String String::Trim() const {
    return Trim(WhiteSpace());
}

String String::Trim(const Array<WCHAR>& set) const {
    return Between(*this, FirstKept(*this, set), LastKept(*this, set));
}

String String::TrimStart(const Array<WCHAR>& set) const {
    return Between(*this, FirstKept(*this, set), Length() - 1);
}

String String::TrimEnd(const Array<WCHAR>& set) const {
    return Between(*this, 0, LastKept(*this, set));
}

// A width not above the length, negative ones included, leaves the text unchanged; length 3 and
// width 5 put two fill characters in front.
String String::PadLeft(INT width, WCHAR c) const {
    if (Length() >= width) {
        return *this;
    }
    return Concat(String(c, width - Length()), *this);
}

String String::PadRight(INT width, WCHAR c) const {
    if (Length() >= width) {
        return *this;
    }
    return Concat(*this, String(c, width - Length()));
}
