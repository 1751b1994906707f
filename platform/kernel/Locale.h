// Number and currency conventions and the interface language, read from the POSIX locale
// of the environment (LC_ALL, then LC_NUMERIC / LC_MONETARY / LC_MESSAGES, then LANG).
// The C and POSIX locales give the invariant conventions: "." decimals, "," groups of 3,
// currency sign U+00A4.
#pragma once

#include "platform/WinTypes.h"

#define LOCALE_USER_DEFAULT 0x0400
#define LOCALE_SYSTEM_DEFAULT 0x0800

#define LOCALE_SDECIMAL 0x0000000E
#define LOCALE_STHOUSAND 0x0000000F
#define LOCALE_SGROUPING 0x00000010
#define LOCALE_IDIGITS 0x00000011
#define LOCALE_SCURRENCY 0x00000014
#define LOCALE_SMONDECIMALSEP 0x00000016
#define LOCALE_SMONTHOUSANDSEP 0x00000017
#define LOCALE_SMONGROUPING 0x00000018
#define LOCALE_ICURRDIGITS 0x00000019
#define LOCALE_ICURRENCY 0x0000001B
#define LOCALE_INEGCURR 0x0000001C
#define LOCALE_SPOSITIVESIGN 0x00000050
#define LOCALE_SNEGATIVESIGN 0x00000051
#define LOCALE_INEGNUMBER 0x00001010

// Writes the item's text with its terminator and returns its length in characters, the
// terminator included. size 0 asks for that length without writing. Fails with 0 and
// ERROR_INSUFFICIENT_BUFFER when the buffer is too small, ERROR_INVALID_PARAMETER for an
// item not listed above, a null buffer with a size, or a locale other than
// LOCALE_USER_DEFAULT, LOCALE_SYSTEM_DEFAULT and the value of GetUserDefaultLCID. POSIX
// locales give no digit count and negative pattern for plain numbers: they read 2 and 1.
// Grouping items read like "3;0" (groups of 3, repeated) or "3;2;0".
int GetLocaleInfoW(LCID locale, LCTYPE item, LPWSTR buffer, int size);

// The language of the first set variable of LC_ALL, LC_MESSAGES, LANG (fr_FR gives 0x040C,
// de_DE 0x0407); C, POSIX, unset or an unknown language give 0x0409 (English, US).
LANGID GetUserDefaultUILanguage();
// The locale id of the formatting conventions: the same table over LC_ALL, LC_NUMERIC, LANG.
LCID GetUserDefaultLCID();
