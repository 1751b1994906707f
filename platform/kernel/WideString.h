// The wide-string functions of the C run time for UTF-16 text (char16_t). Comparisons are
// ordinal on code units as unsigned numbers; the case-insensitive ones fold both sides to
// lower case first, so "_" (0x5F) sorts before both "a" and "A".
#pragma once

#include "platform/WinTypes.h"

#include <cstdarg>
#include <cstddef>
// Before the overloads below, so that the standard library's own using-declarations of the wide
// C functions (std::wcstol, which <string> takes the address of) name only the C functions.
#include <cwchar>

std::size_t wcslen(const char16_t* text);
int wcscmp(const char16_t* left, const char16_t* right);
int wcsncmp(const char16_t* left, const char16_t* right, std::size_t count);
int _wcsicmp(const char16_t* left, const char16_t* right);
int _wcsnicmp(const char16_t* left, const char16_t* right, std::size_t count);

const char16_t* wcschr(const char16_t* text, char16_t c);
char16_t* wcschr(char16_t* text, char16_t c);
const char16_t* wcsstr(const char16_t* text, const char16_t* part);
char16_t* wcsstr(char16_t* text, const char16_t* part);

char16_t* wcscpy(char16_t* destination, const char16_t* source);
// Copies at most count units and pads with zeros up to count; like the C function it leaves
// the destination unterminated when the source is count units or longer.
char16_t* wcsncpy(char16_t* destination, const char16_t* source, std::size_t count);
char16_t* wcscat(char16_t* destination, const char16_t* source);

// Base 0 reads a 0x/0X prefix as hexadecimal and a leading 0 as octal; leading white space
// and a sign are accepted. Out of range: LONG_MIN/LONG_MAX of 32 bits (wcstoul: 0xFFFFFFFF)
// with errno ERANGE. *end (when given) points after the last digit used, or at the start
// when no digit was read.
LONG wcstol(const char16_t* text, char16_t** end, int base);
ULONG wcstoul(const char16_t* text, char16_t** end, int base);

// Case mapping and classes of single UTF-16 code units (Latin-1, Latin Extended-A, Greek
// and Cyrillic letters map; others are unchanged).
char16_t towlower(char16_t c);
char16_t towupper(char16_t c);
int iswdigit(char16_t c);
int iswspace(char16_t c);

// Formats into buffer, which must be large enough (at most 1024 units are written, the
// terminator included, as on the handheld); returns the units written without the
// terminator. Conversions: %d %i %u %x %X %c %s (wide text; a null pointer prints "(null)")
// %%, with the flags '-' and '0', a width, a precision for %s, and the size prefix 'l'
// (32 bits, as LONG is). An unknown conversion is copied as it stands.
int wvsprintfW(LPWSTR buffer, LPCWSTR format, std::va_list arguments);
int wsprintfW(LPWSTR buffer, LPCWSTR format, ...);
int wsprintf(LPWSTR buffer, LPCWSTR format, ...);

// The largest output of wsprintfW, in wide characters with the terminator.
constexpr int WSPRINTF_BUFFER_MAX = 1024;
