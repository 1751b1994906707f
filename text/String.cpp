/*
 * Manages the shared buffers behind String and builds strings from wide text, narrow text, arrays
 * and resources. A buffer is a header with a reference count and a length, followed directly by
 * the characters; a handle stores only the address of the first character, and HeaderOf steps back
 * to the header. New text is written into a buffer from AllocateString and passed to AdoptBuffer,
 * after which copies raise the count and Release lowers it, freeing the buffer with the last
 * handle. Empty handles normally share one static buffer that is not counted.
 */
#include "text/String.h"

#include "platform/kernel/Conversion.h"
#include "platform/kernel/Interlocked.h"
#include "platform/kernel/WideString.h"
#include "platform/module/Module.h"
#include "runtime/Memory.h"
#include "runtime/Throw.h"
#include "text/Box.h"
#include "text/StringBuffer.h"

#include <cstring>
#include <new>

namespace string_detail {

namespace {

// Has the same layout as an allocated buffer, so HeaderOf and Length work on it without a special
// case. Being constinit, it is ready before any String with static lifetime is constructed.
struct EmptyStringBuffer {
    StringHeader header;
    WCHAR terminator;
};

// Never counted and never freed: count -1 keeps every handle's hands off it.
constinit EmptyStringBuffer emptyString{{-1, 0}, 0};

} // namespace

// The 5 extra code units are 4 for the header's two 32-bit fields and 1 for the terminator: length
// 3 takes 16 bytes. Only the terminator is written, so the caller must fill the characters. The
// count of 1 belongs to the handle that later adopts the buffer.
WCHAR* AllocateString(INT length) {
    std::size_t bytes = (static_cast<std::size_t>(length) + 5) * sizeof(WCHAR);
    auto* header = static_cast<StringHeader*>(Memory::Allocate(bytes));
    if (header == nullptr) {
        throw std::bad_alloc();
    }
    header->count = 1;
    header->length = length;
    auto* characters = reinterpret_cast<WCHAR*>(header + 1);
    characters[length] = 0;
    return characters;
}

const WCHAR* EmptyStringCharacters() noexcept {
    return &emptyString.terminator;
}

// Valid only for the start of a buffer, not for a pointer into the middle of the text. The const
// is cast away because the count changes even through handles that only read.
StringHeader* HeaderOf(const WCHAR* characters) noexcept {
    return reinterpret_cast<StringHeader*>(const_cast<WCHAR*>(characters)) - 1;
}

// Copies by length, so 0 code units inside the text are kept. Length 0 returns before characters
// is touched, which lets callers pass null.
String StringFrom(const WCHAR* characters, INT length) {
    if (length == 0) {
        return String();
    }
    WCHAR* copy = AllocateString(length);
    Memory::Copy(copy, characters, static_cast<std::size_t>(length) * sizeof(WCHAR));
    return String::AdoptBuffer(copy);
}

void RequireInRange(bool inRange, const WCHAR* method, const WCHAR* argument) {
    if (!inRange) {
        ThrowArgumentOutOfRangeException(method, argument);
    }
}

bool IsInSet(WCHAR c, const Array<WCHAR>& set) {
    for (WCHAR member : set) {
        if (member == c) {
            return true;
        }
    }
    return false;
}

WCHAR WidenCharacter(char c) {
    const char narrow[2] = {c, 0};
    WCHAR wide = 0;
    // The limit of 1 stops the conversion before it writes a terminator, for which there is no
    // room in wide.
    mbstowcs(&wide, narrow, 1);
    return wide;
}

} // namespace string_detail

using namespace string_detail;

namespace {

const WCHAR* const constructorName = u"String::String";

String Repeated(WCHAR c, INT count) {
    // Checked before allocating, since a negative count would give a wrong buffer size.
    RequireInRange(count >= 0, constructorName, u"length");
    WCHAR* characters = AllocateString(count);
    for (INT i = 0; i < count; ++i) {
        characters[i] = c;
    }
    return String::AdoptBuffer(characters);
}

INT NarrowLength(const char* text) {
    return text == nullptr ? 0 : static_cast<INT>(std::strlen(text));
}

String Widened(const char* text, INT count) {
    if (count == 0) {
        return String();
    }
    WCHAR* characters = AllocateString(count);
    // The limit also cuts the text when only part of it is wanted; the terminator is already in
    // place from AllocateString.
    mbstowcs(characters, text, static_cast<std::size_t>(count));
    return String::AdoptBuffer(characters);
}

// Null counts as length 0, so the constructors turn it into the empty string.
INT WideLength(const WCHAR* text) {
    return text == nullptr ? 0 : static_cast<INT>(wcslen(text));
}

} // namespace

String::String() noexcept : chars_(EmptyStringCharacters()) {}

String::String(const String& other) noexcept : chars_(other.chars_) {
    StringHeader* header = HeaderOf(chars_);
    // A negative count marks the static empty buffer, which must stay untouched.
    if (header->count >= 0) {
        InterlockedIncrement(&header->count);
    }
}

String::String(String&& other) noexcept : chars_(other.chars_) {
    // The count stays the same because ownership moves; other becomes a valid empty string whose
    // destructor frees nothing.
    other.chars_ = EmptyStringCharacters();
}

String::String(WCHAR c) : String(&c, 0, 1) {}

String::String(WCHAR c, INT count) : String(Repeated(c, count)) {}

String::String(const WCHAR* text) : String(StringFrom(text, WideLength(text))) {}

// Delegating to String() first gives chars_ a valid value, so the handle is sound even if a range
// check throws and the destructor runs. The constructors below do the same.
String::String(const WCHAR* text, INT start) : String() {
    INT length = WideLength(text);
    RequireInRange(start >= 0 && start <= length, constructorName, u"start");
    *this = StringFrom(text + start, length - start);
}

String::String(const WCHAR* text, INT start, INT count) : String() {
    RequireInRange(start >= 0, constructorName, u"start");
    RequireInRange(count >= 0, constructorName, u"count");
    if (text == nullptr && count > 0) {
        ThrowArgumentNullException(constructorName, u"s");
    }
    if (count > 0) {
        *this = StringFrom(text + start, count);
    }
}

String::String(char c) : String(WidenCharacter(c)) {}

String::String(char c, INT count) : String(Repeated(WidenCharacter(c), count)) {}

String::String(const char* text) : String(Widened(text, NarrowLength(text))) {}

String::String(const char* text, INT start) : String() {
    INT length = NarrowLength(text);
    RequireInRange(start >= 0 && start <= length, constructorName, u"start");
    *this = Widened(text + start, length - start);
}

String::String(const char* text, INT start, INT count) : String() {
    INT length = NarrowLength(text);
    RequireInRange(start >= 0 && start <= length, constructorName, u"start");
    RequireInRange(count >= 0 && count <= length - start, constructorName, u"count");
    *this = Widened(text + start, count);
}

String::String(const Array<WCHAR>& characters) : String() {
    INT length = 0;
    while (length < characters.Length() && characters.Data()[length] != 0) {
        ++length;
    }
    *this = StringFrom(characters.Data(), length);
}

String::String(const Array<WCHAR>& characters, INT start)
    : String(characters, start, characters.Length() - start) {}

// The start must name an existing element, so start == Length() throws even with count 0, and so
// does any call on an empty array.
String::String(const Array<WCHAR>& characters, INT start, INT count) : String() {
    INT length = characters.Length();
    RequireInRange(start >= 0 && start < length, constructorName, u"start");
    RequireInRange(count >= 0 && count <= length - start, constructorName, u"count");
    *this = StringFrom(characters.Data() + start, count);
}

String::~String() {
    Release();
}

void String::Release() noexcept {
    StringHeader* header = HeaderOf(chars_);
    // Each handle drops its count once, and the one that reaches 0 frees the memory from the
    // header, where the allocation began. chars_ is not reset, so the handle must not be used
    // afterwards.
    if (header->count >= 0 && InterlockedDecrement(&header->count) <= 0) {
        Memory::Free(header);
    }
}

String String::AdoptBuffer(WCHAR* characters) noexcept {
    // No increment is needed, as the buffer already counts its first owner, and the empty buffer
    // being replaced needs no release.
    String adopted;
    adopted.chars_ = characters;
    return adopted;
}

String& String::operator=(const String& other) noexcept {
    // The copy takes its share before the old buffer is let go, so assigning a string to itself
    // works; the old buffer is released when copy goes out of scope.
    String copy(other);
    std::swap(chars_, copy.chars_);
    return *this;
}

String& String::operator=(String&& other) noexcept {
    // The old text passes to other and is released when other is destroyed or assigned again.
    std::swap(chars_, other.chars_);
    return *this;
}

String& String::operator=(WCHAR c) {
    return *this = String(c);
}

String& String::operator=(char c) {
    return *this = String(c);
}

String& String::operator=(const WCHAR* text) {
    // The new string is complete before the old buffer is released, so text may point into this
    // string's own buffer.
    return *this = String(text);
}

String& String::operator=(const char* text) {
    return *this = String(text);
}

String String::FromObject(IObject* object) {
    if (object == nullptr) {
        return u"(null)";
    }
    InterfacePtr<IObjectEx> extended = object;
    return extended->ToString();
}

// Allocates even for an empty source, so the result never shares its buffer with the source.
String String::Copy(const String& source) {
    INT length = WideLength(source.chars_);
    WCHAR* characters = AllocateString(length);
    Memory::Copy(characters, source.chars_, static_cast<std::size_t>(length) * sizeof(WCHAR));
    return AdoptBuffer(characters);
}

String String::LoadResource(HINSTANCE module, UINT id) {
    constexpr int bufferSize = 256;
    WCHAR buffer[bufferSize];
    int length = LoadStringW(module, id, buffer, bufferSize);
    // The result excludes the terminator. A resource that exists but is empty also gives 0 and is
    // reported as missing.
    if (length <= 0) {
        ThrowException(String::Format(
            u"String (id: {0}d,0x{0:X8})could not be found in resources (module: {1}d,0x{1:X8}.",
            Box(static_cast<LONG>(id)),
            Box(static_cast<LONG>(reinterpret_cast<std::uintptr_t>(module)))));
    }
    return StringFrom(buffer, length);
}

INT String::Length() const noexcept {
    return HeaderOf(chars_)->length;
}

WCHAR String::Chars(INT index) const {
    RequireInRange(index >= 0 && index <= Length(), u"String::Chars", u"index");
    return chars_[index];
}
