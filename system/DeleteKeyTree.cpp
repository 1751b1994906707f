#include "system/DeleteKeyTree.h"

#include "platform/kernel/LastError.h"
#include "platform/registry/Registry.h"

#include <vector>

namespace {

constexpr REGSAM WritableAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

DWORD LongestSubKeyName(HKEY key) {
    DWORD longest = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, &longest, nullptr, nullptr, nullptr,
                     nullptr, nullptr, nullptr);
    return longest;
}

// Deletes the first sub-key until none is left. A sub-key that survives its deletion ends
// the loop, which would otherwise meet the same name again for ever.
void DeleteSubKeys(HKEY key) {
    const DWORD bufferLength = LongestSubKeyName(key) + 1;
    std::vector<WCHAR> buffer(bufferLength);
    for (;;) {
        DWORD length = bufferLength;
        if (RegEnumKeyExW(key, 0, buffer.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return;
        }
        if (!DeleteKeyTree(key, buffer.data())) {
            return;
        }
    }
}

} // namespace

bool DeleteKeyTree(HKEY parent, const WCHAR* name) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, name, 0, WritableAccess, &key) != ERROR_SUCCESS) {
        return false;
    }
    try {
        DeleteSubKeys(key);
    } catch (...) {
        RegCloseKey(key);
        RegDeleteKeyW(parent, name);
        throw;
    }
    RegCloseKey(key);
    return RegDeleteKeyW(parent, name) == ERROR_SUCCESS;
}
