/*
 * Implements C wide-string functions for 16-bit units. The four comparisons share CompareUnits and
 * differ only in limit and folding, while searching and appending build on the length, compare and
 * copy functions. The copying functions get no destination size, so the caller must provide enough
 * room.
 */
#include "platform/kernel/WideString.h"

std::size_t wcslen(const char16_t* text) {
    const char16_t* end = text;
    while (*end != u'\0') {
        ++end;
    }
    return static_cast<std::size_t>(end - text);
}

namespace {

// Compares at most count units, each first passed through fold.
template <class Fold>
int CompareUnits(const char16_t* left, const char16_t* right, std::size_t count, Fold fold) {
    for (std::size_t i = 0; i < count; ++i) {
        const int l = fold(left[i]);
        const int r = fold(right[i]);
        // Stops at the first difference or at a shared terminator. A shorter string sorts first,
        // as its terminator 0 is compared with a unit: "ab" against "abc" gives -99.
        if (l != r || l == 0) {
            return l - r;
        }
    }
    return 0;
}

char16_t Same(char16_t c) {
    return c;
}

char16_t Lower(char16_t c) {
    return towlower(c);
}

constexpr std::size_t unlimited = static_cast<std::size_t>(-1);

} // namespace

int wcscmp(const char16_t* left, const char16_t* right) {
    return CompareUnits(left, right, unlimited, Same);
}

int wcsncmp(const char16_t* left, const char16_t* right, std::size_t count) {
    return CompareUnits(left, right, count, Same);
}

int _wcsicmp(const char16_t* left, const char16_t* right) {
    return CompareUnits(left, right, unlimited, Lower);
}

int _wcsnicmp(const char16_t* left, const char16_t* right, std::size_t count) {
    return CompareUnits(left, right, count, Lower);
}

const char16_t* wcschr(const char16_t* text, char16_t c) {
    for (;; ++text) {
        // Tested before the terminator, so searching for u'\0' returns the end of the text.
        if (*text == c) {
            return text;
        }
        if (*text == u'\0') {
            return nullptr;
        }
    }
}

char16_t* wcschr(char16_t* text, char16_t c) {
    // The cast selects the const overload; without it this function would call itself.
    return const_cast<char16_t*>(wcschr(static_cast<const char16_t*>(text), c));
}

const char16_t* wcsstr(const char16_t* text, const char16_t* part) {
    const std::size_t partLength = wcslen(part);
    // An empty part matches at once, even in an empty text.
    for (; *text != u'\0' || partLength == 0; ++text) {
        if (wcsncmp(text, part, partLength) == 0) {
            return text;
        }
    }
    return nullptr;
}

char16_t* wcsstr(char16_t* text, const char16_t* part) {
    return const_cast<char16_t*>(wcsstr(static_cast<const char16_t*>(text), part));
}

char16_t* wcscpy(char16_t* destination, const char16_t* source) {
    char16_t* out = destination;
    while ((*out++ = *source++) != u'\0') {
    }
    return destination;
}

char16_t* wcsncpy(char16_t* destination, const char16_t* source, std::size_t count) {
    std::size_t i = 0;
    for (; i < count && source[i] != u'\0'; ++i) {
        destination[i] = source[i];
    }
    // Fills the rest with zeros. A source of count units or more leaves no terminator.
    for (; i < count; ++i) {
        destination[i] = u'\0';
    }
    return destination;
}

char16_t* wcscat(char16_t* destination, const char16_t* source) {
    wcscpy(destination + wcslen(destination), source);
    return destination;
}
