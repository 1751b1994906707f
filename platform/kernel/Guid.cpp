/*
 * Converts GUIDs to text and back and makes random ones, with a 16-byte array in text order as the
 * form in between. The integer fields are shifted in and out of that array, so the result does not
 * depend on the machine's byte order. Writing and parsing walk the same 36 positions between the
 * braces and share one rule for the dashes.
 */
#include "platform/kernel/Guid.h"

#include "platform/kernel/DigitValue.h"

#include <cerrno>
#include <cstring>
#include <sys/random.h>

namespace {

// 32 digits, 4 dashes and 2 braces, without the terminator.
constexpr int guidTextLength = 38;

// The byte values of the GUID in the order its text shows them.
void ToTextBytes(const GUID& guid, BYTE (&bytes)[16]) {
    for (int i = 0; i < 4; ++i) {
        bytes[i] = static_cast<BYTE>(guid.Data1 >> (24 - 8 * i));
    }
    bytes[4] = static_cast<BYTE>(guid.Data2 >> 8);
    bytes[5] = static_cast<BYTE>(guid.Data2);
    bytes[6] = static_cast<BYTE>(guid.Data3 >> 8);
    bytes[7] = static_cast<BYTE>(guid.Data3);
    std::memcpy(bytes + 8, guid.Data4, 8);
}

GUID FromTextBytes(const BYTE (&bytes)[16]) {
    GUID guid{};
    for (int i = 0; i < 4; ++i) {
        // The first byte ends up highest: 12 34 56 78 gives 0x12345678.
        guid.Data1 = (guid.Data1 << 8) | bytes[i];
    }
    guid.Data2 = static_cast<WORD>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<WORD>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.Data4, bytes + 8, 8);
    return guid;
}

// Text positions (after the opening brace) where a '-' stands: after 4, 6, 8 and 10 bytes.
bool IsDashPosition(int position) {
    // Four bytes are 8 digits, so the first dash is at 8; that dash and 4 more digits put the next
    // at 13.
    return position == 8 || position == 13 || position == 18 || position == 23;
}

bool ParseGuid(LPCOLESTR text, GUID& guid) {
    if (text[0] != u'{') {
        return false;
    }
    BYTE bytes[16] = {};
    int nibbles = 0;
    // The first unit that does not fit ends the parse, and a terminator never fits, so a short
    // text is not read past its end.
    for (int position = 0; position < guidTextLength - 2; ++position) {
        const char16_t c = text[1 + position];
        if (IsDashPosition(position)) {
            if (c != u'-') {
                return false;
            }
            continue;
        }
        const int value = platform::kernel::DigitValue(c);
        if (value >= 16) {
            return false;
        }
        // The first digit moves up when the second arrives: A then 5 gives 0x0A, then 0xA5.
        bytes[nibbles / 2] = static_cast<BYTE>((bytes[nibbles / 2] << 4) | value);
        ++nibbles;
    }
    if (text[guidTextLength - 1] != u'}' || text[guidTextLength] != u'\0') {
        return false;
    }
    guid = FromTextBytes(bytes);
    return true;
}

bool FillRandom(BYTE* bytes, std::size_t count) {
    // getrandom may deliver fewer bytes than asked or be interrupted by a signal, so the loop goes
    // on until the count is used up.
    while (count > 0) {
        const ssize_t got = getrandom(bytes, count, 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes += got;
        count -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

int StringFromGUID2(REFGUID guid, LPOLESTR buffer, int size) {
    if (buffer == nullptr || size < guidTextLength + 1) {
        return 0;
    }
    static const char16_t hex[] = u"0123456789ABCDEF";
    BYTE bytes[16];
    ToTextBytes(guid, bytes);
    buffer[0] = u'{';
    int nibble = 0;
    for (int position = 0; position < guidTextLength - 2; ++position) {
        if (IsDashPosition(position)) {
            buffer[1 + position] = u'-';
            continue;
        }
        const BYTE byte = bytes[nibble / 2];
        buffer[1 + position] = hex[nibble % 2 == 0 ? byte >> 4 : byte & 0xF];
        ++nibble;
    }
    buffer[guidTextLength - 1] = u'}';
    buffer[guidTextLength] = u'\0';
    return guidTextLength + 1;
}

HRESULT CLSIDFromString(LPCOLESTR text, LPCLSID clsid) {
    if (clsid == nullptr) {
        return E_INVALIDARG;
    }
    GUID parsed{};
    if (text == nullptr || !ParseGuid(text, parsed)) {
        return CO_E_CLASSSTRING;
    }
    *clsid = parsed;
    return S_OK;
}

RPC_STATUS UuidCreate(UUID* uuid) {
    BYTE bytes[16];
    if (uuid == nullptr || !FillRandom(bytes, sizeof bytes)) {
        return RPC_S_UUID_NO_ADDRESS;
    }
    // Byte 6 is the high byte of Data3, so the third group of the text begins with 4; byte 8 makes
    // the fourth begin with 8, 9, A or B.
    bytes[6] = static_cast<BYTE>((bytes[6] & 0x0F) | 0x40); // version 4: random
    bytes[8] = static_cast<BYTE>((bytes[8] & 0x3F) | 0x80); // variant 10
    *uuid = FromTextBytes(bytes);
    return RPC_S_OK;
}
