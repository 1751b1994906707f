// The buffers behind String: a header (count, length) immediately before the characters.
// Internal to the text library.
#pragma once

#include "text/String.h"

namespace string_detail {

struct StringHeader {
    LONG volatile count; // -1 marks the shared static empty buffer
    LONG length;
};

// A new buffer of count 1 with room for length characters and the terminator, which is set;
// throws std::bad_alloc when memory runs out, as operator new does.
WCHAR* AllocateString(INT length);
const WCHAR* EmptyStringCharacters() noexcept;
StringHeader* HeaderOf(const WCHAR* characters) noexcept;

// A new String of length characters, or the empty string for length 0.
String StringFrom(const WCHAR* characters, INT length);

// Throws ArgumentOutOfRangeException (method, argument) when the check fails.
void RequireInRange(bool inRange, const WCHAR* method, const WCHAR* argument);

bool IsInSet(WCHAR c, const Array<WCHAR>& set);

// One narrow character of the ANSI code page as a wide character.
WCHAR WidenCharacter(char c);

} // namespace string_detail
