// GUIDs written in their registry form in the source, checked and converted at compile time,
// and the one comparison GUIDs have: equality of all 16 bytes.
#pragma once

#include "platform/WinTypes.h"

namespace guid_literal_detail {

// Turns GUID text into a GUID during compilation and compares GUIDs. MakeGuid checks the dashes
// and reads each group with HexNumber, which calls HexDigit per character. These functions are
// consteval, so reaching a throw stops the build instead of raising an exception at run time.
consteval unsigned HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    if (c >= 'a' && c <= 'f') {
        return static_cast<unsigned>(c - 'a' + 10);
    }
    if (c >= 'A' && c <= 'F') {
        return static_cast<unsigned>(c - 'A' + 10);
    }
    throw "a GUID literal holds only hexadecimal digits and dashes";
}

// Reads the most significant digit first: "1A" gives 1 * 16 + 10 = 26.
consteval unsigned long long HexNumber(const char* text, int digits) {
    unsigned long long value = 0;
    for (int i = 0; i < digits; ++i) {
        value = value * 16 + HexDigit(text[i]);
    }
    return value;
}

} // namespace guid_literal_detail

// text is "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", without braces.
consteval GUID MakeGuid(const char (&text)[37]) {
    using guid_literal_detail::HexNumber;
    if (text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        throw "a GUID literal has dashes after the 8th, 12th, 16th and 20th digit";
    }
    GUID guid{};
    // The first three groups are stored as numbers, so their bytes in memory follow the machine's
    // order; Data4 keeps the order of the text.
    guid.Data1 = static_cast<DWORD>(HexNumber(text, 8));
    guid.Data2 = static_cast<WORD>(HexNumber(text + 9, 4));
    guid.Data3 = static_cast<WORD>(HexNumber(text + 14, 4));
    guid.Data4[0] = static_cast<BYTE>(HexNumber(text + 19, 2));
    guid.Data4[1] = static_cast<BYTE>(HexNumber(text + 21, 2));
    // The last group starts at character 24; i = 5 reads characters 34 and 35, the last before the
    // terminator, into Data4[7].
    for (int i = 0; i < 6; ++i) {
        guid.Data4[2 + i] = static_cast<BYTE>(HexNumber(text + 24 + 2 * i, 2));
    }
    return guid;
}

// Comparing field by field keeps this usable in constant expressions.
constexpr bool GuidsEqual(const GUID& a, const GUID& b) {
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3) {
        return false;
    }
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i]) {
            return false;
        }
    }
    return true;
}
