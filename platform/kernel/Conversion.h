// Conversions between UTF-16 and narrow text. The ANSI code page (CP_ACP) is Windows-1252:
// one byte per character, 0x80-0x9F the typographic characters of that code page and the
// five bytes it leaves undefined passed through as the C1 controls of the same number, so
// every byte survives a round trip. CP_UTF8 is for our own use (file names, the locale).
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <string>
#include <string_view>

#define CP_ACP 0
#define CP_1252 1252
#define CP_UTF8 65001

// The narrow run-time conversions use the ANSI code page. mbstowcs converts up to count
// units (count is ignored when destination is null, which asks for the length) and returns
// the units written without the terminator. wcstombs writes at most count bytes and returns
// the bytes written without the terminator, or (size_t)-1 for a character the code page
// lacks.
std::size_t mbstowcs(char16_t* destination, const char* source, std::size_t count);
std::size_t wcstombs(char* destination, const char16_t* source, std::size_t count);

// sourceLength -1 converts through the terminator (and counts it). A zero output size asks
// for the needed size. A too-small output fails with ERROR_INSUFFICIENT_BUFFER; an unknown
// code page or flags other than 0 fail with ERROR_INVALID_PARAMETER / ERROR_INVALID_FLAGS.
// Characters CP_ACP lacks become defaultChar (or '?') and set *usedDefaultChar; for
// CP_UTF8 both must be null. Malformed UTF-8 and lone surrogates become U+FFFD.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR destination, int destinationSize, LPCSTR defaultChar,
                        BOOL* usedDefaultChar);
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR destination, int destinationSize);

namespace platform::kernel {

// UTF-16 and UTF-8 for the platform's own use (paths, environment, locale texts); lone
// surrogates and malformed bytes become U+FFFD.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

} // namespace platform::kernel
