/*
 * Searches strings for characters, sets of characters and substrings, forwards and backwards. The
 * shorter overloads fill in start and count and call the full one, which checks the range and
 * passes a test for a single position to FirstWhere or LastWhere. Results are positions in the
 * whole string, not relative to start, and -1 means not found. In backward searches start is an
 * exclusive end.
 */
#include "text/StringBuffer.h"

#include "platform/kernel/WideString.h"

using namespace string_detail;

namespace {

// The range [start, start + count) of a forward search, checked against the length.
struct ForwardRange {
    INT start;
    // Exclusive.
    INT end;
};

ForwardRange CheckedForward(const WCHAR* method, INT length, INT start, INT count) {
    RequireInRange(start >= 0 && start <= length, method, u"start");
    // Comparing with length - start, known by now not to be negative, avoids an overflow in start
    // + count.
    RequireInRange(count >= 0 && count <= length - start, method, u"count");
    return {start, start + count};
}

// A backward search examines the count positions before start (an exclusive end).
void CheckBackward(const WCHAR* method, INT length, INT start, INT count) {
    RequireInRange(start >= 0 && start <= length, method, u"start");
    RequireInRange(count >= 0 && count <= start, method, u"count");
}

// Does no bounds check: callers must pass only positions where the whole value fits into the text.
bool MatchesAt(const WCHAR* text, INT position, const String& value) {
    const WCHAR* candidate = text + position;
    for (INT i = 0; i < value.Length(); ++i) {
        if (candidate[i] != value.GetBuffer()[i]) {
            return false;
        }
    }
    return true;
}

template <class Match> INT FirstWhere(ForwardRange range, Match matches) {
    for (INT position = range.start; position < range.end; ++position) {
        if (matches(position)) {
            return position;
        }
    }
    return -1;
}

// Runs from start - 1 down to start - count, so start 5 with count 2 examines positions 4 and 3,
// and count 0 examines nothing.
template <class Match> INT LastWhere(INT start, INT count, Match matches) {
    for (INT position = start - 1; position >= start - count; --position) {
        if (matches(position)) {
            return position;
        }
    }
    return -1;
}

// Shared by the overloads as the method name in range exceptions.
const WCHAR* const indexOfName = u"String::IndexOf";
const WCHAR* const indexOfAnyName = u"String::IndexOfAny";
const WCHAR* const lastIndexOfName = u"String::LastIndexOf";
const WCHAR* const lastIndexOfAnyName = u"String::LastIndexOfAny";

} // namespace

INT String::IndexOf(WCHAR c) const {
    return IndexOf(c, 0, Length());
}

INT String::IndexOf(WCHAR c, INT start) const {
    // Checked before the subtraction below, which could overflow for a very negative start.
    RequireInRange(start >= 0 && start <= Length(), indexOfName, u"start");
    return IndexOf(c, start, Length() - start);
}

INT String::IndexOf(WCHAR c, INT start, INT count) const {
    ForwardRange range = CheckedForward(indexOfName, Length(), start, count);
    return FirstWhere(range, [&](INT position) { return chars_[position] == c; });
}

INT String::IndexOf(const String& value) const {
    return IndexOf(value, 0, Length());
}

INT String::IndexOf(const String& value, INT start) const {
    RequireInRange(start >= 0 && start <= Length(), indexOfName, u"start");
    return IndexOf(value, start, Length() - start);
}

// A match must lie wholly inside the range. Searching "abcabc" for "ca" with start 0 and count 3
// lowers the end from 3 to 2 and returns -1, because the match at 2 would end outside.
INT String::IndexOf(const String& value, INT start, INT count) const {
    ForwardRange range = CheckedForward(indexOfName, Length(), start, count);
    if (value.Length() > count) {
        return -1;
    }
    // An empty value is found at once, at start, even when start equals the length.
    if (value.IsEmpty()) {
        return start;
    }
    // Candidates are the positions where the value still fits inside the range.
    range.end -= value.Length() - 1;
    return FirstWhere(range, [&](INT position) { return MatchesAt(chars_, position, value); });
}

INT String::IndexOfAny(const Array<WCHAR>& set) const {
    return IndexOfAny(set, 0, Length());
}

INT String::IndexOfAny(const Array<WCHAR>& set, INT start) const {
    RequireInRange(start >= 0 && start <= Length(), indexOfAnyName, u"start");
    return IndexOfAny(set, start, Length() - start);
}

INT String::IndexOfAny(const Array<WCHAR>& set, INT start, INT count) const {
    ForwardRange range = CheckedForward(indexOfAnyName, Length(), start, count);
    return FirstWhere(range, [&](INT position) { return IsInSet(chars_[position], set); });
}

INT String::LastIndexOf(WCHAR c) const {
    return LastIndexOf(c, Length(), Length());
}

// Examines everything before start but not start itself: in "abca", searching for 'a' with start 3
// gives 0.
INT String::LastIndexOf(WCHAR c, INT start) const {
    return LastIndexOf(c, start, start);
}

INT String::LastIndexOf(WCHAR c, INT start, INT count) const {
    CheckBackward(lastIndexOfName, Length(), start, count);
    return LastWhere(start, count, [&](INT position) { return chars_[position] == c; });
}

INT String::LastIndexOf(const String& value) const {
    return LastIndexOf(value, Length(), Length());
}

INT String::LastIndexOf(const String& value, INT start) const {
    return LastIndexOf(value, start, start);
}

// Searching "abcabc" for "bc" with start 5 and count 5 gives firstCandidateEnd 4 and 4 candidates,
// positions 3 down to 0, and returns 1. The match at 4 is left out because it would end at 6,
// beyond start.
INT String::LastIndexOf(const String& value, INT start, INT count) const {
    CheckBackward(lastIndexOfName, Length(), start, count);
    if (value.IsEmpty()) {
        return start;
    }
    if (value.Length() > start) {
        return -1;
    }
    // Candidates run from start - m down to start - count: the value ends at or before start.
    INT firstCandidateEnd = start - value.Length() + 1;
    // A range shorter than the value has no candidates: count 1 and a value of 3 characters give
    // -1.
    INT candidates = count - value.Length() + 1;
    if (candidates <= 0) {
        return -1;
    }
    return LastWhere(firstCandidateEnd, candidates,
                     [&](INT position) { return MatchesAt(chars_, position, value); });
}

INT String::LastIndexOfAny(const Array<WCHAR>& set) const {
    return LastIndexOfAny(set, Length(), Length());
}

INT String::LastIndexOfAny(const Array<WCHAR>& set, INT start) const {
    return LastIndexOfAny(set, start, start);
}

INT String::LastIndexOfAny(const Array<WCHAR>& set, INT start, INT count) const {
    CheckBackward(lastIndexOfAnyName, Length(), start, count);
    return LastWhere(start, count, [&](INT position) { return IsInSet(chars_[position], set); });
}

// Needs no length check: when the text is shorter, its terminator differs from the prefix
// character there and ends the comparison. An empty prefix always matches.
bool String::StartsWith(const String& prefix) const {
    return wcsncmp(chars_, prefix.chars_, static_cast<std::size_t>(prefix.Length())) == 0;
}

bool String::EndsWith(const String& suffix) const {
    // Without this test the pointer below would lie before the start of the buffer.
    if (suffix.Length() > Length()) {
        return false;
    }
    return wcscmp(chars_ + Length() - suffix.Length(), suffix.chars_) == 0;
}
