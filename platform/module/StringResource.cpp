#include "platform/kernel/LastError.h"
#include "platform/module/ByteReader.h"
#include "platform/module/Module.h"
#include "platform/module/ResourceLookup.h"

#include <algorithm>
#include <cstring>

namespace {

// Strings are stored sixteen to a block: block n + 1 holds the numbers 16 n to 16 n + 15,
// each as a count of UTF-16 units followed by the units, without a terminator.
constexpr UINT StringsPerBlock = 16;

struct StoredString {
    const WCHAR* units = nullptr;
    std::size_t length = 0;
};

bool FindString(HINSTANCE instance, UINT id, StoredString& found) {
    WORD block = static_cast<WORD>((id & 0xFFFF) / StringsPerBlock + 1);
    std::span<const BYTE> bytes =
        platform::module::ModuleResourceBytes(instance, MAKEINTRESOURCEW(block), RT_STRING);
    platform::module::ByteReader reader(bytes);
    for (UINT index = 0; index < (id & 0xFFFF) % StringsPerBlock; ++index) {
        reader.Skip(std::size_t{reader.ReadWord()} * 2);
    }
    std::size_t length = reader.ReadWord();
    std::span<const BYTE> units = reader.ReadBytes(length * 2);
    if (!reader.Ok() || length == 0) {
        if (!bytes.empty()) {
            SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        }
        return false;
    }
    // The module layer keeps resource bytes 2-byte aligned, so the units are read in place.
    found.units = reinterpret_cast<const WCHAR*>(units.data());
    found.length = length;
    return true;
}

} // namespace

int LoadStringW(HINSTANCE instance, UINT id, LPWSTR buffer, int bufferMax) {
    if (buffer == nullptr || bufferMax < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    StoredString found;
    if (!FindString(instance, id, found)) {
        if (bufferMax > 0) {
            buffer[0] = u'\0';
        }
        return 0;
    }
    if (bufferMax == 0) {
        // As on the system: the buffer receives a read-only pointer to the stored text.
        std::memcpy(buffer, &found.units, sizeof found.units);
        return static_cast<int>(found.length);
    }
    std::size_t copied = std::min(found.length, static_cast<std::size_t>(bufferMax - 1));
    std::copy_n(found.units, copied, buffer);
    buffer[copied] = u'\0';
    return static_cast<int>(copied);
}
