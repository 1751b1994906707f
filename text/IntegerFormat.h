// Formatting of 32-bit integers with the standard format specifiers (G, D, X, N, F, E, C, P,
// either case, with an optional precision of up to two digits) under a NumberFormatInfo.
#pragma once

#include "text/FormatInterfaces.h"

// magnitude is |value|; bits is the value's 32-bit pattern, which the X format shows.
String FormatInteger(bool negative, ULONG magnitude, ULONG bits, const String& format,
                     IFormatProvider* provider);
