/*
 * Supplies the sub-key calls to the shared enumerator, which does the stepping and error handling.
 * The base keeps a reference to SubKeyNames, so that object has static storage and outlives the
 * enumerators.
 */
#include "system/SubKeyEnum.h"

#include "platform/registry/Registry.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(SubKeyEnum, Object, "0F5B01A9-8F9E-4235-94BF-A8E8BC407C4E", IStringEnum,
                     ICloneable)

namespace {

LONG QuerySubKeys(HKEY key, DWORD* count, DWORD* longest) {
    return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, count, longest, nullptr, nullptr,
                            nullptr, nullptr, nullptr, nullptr);
}

LONG EnumerateSubKey(HKEY key, DWORD index, WCHAR* name, DWORD* size) {
    return RegEnumKeyExW(key, index, name, size, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

const RegistryNameSource SubKeyNames{&QuerySubKeys, &EnumerateSubKey};

SubKeyEnum::SubKeyEnum(HKEY handle, DWORD position)
    : RegistryNameEnum(handle, SubKeyNames, position) {}

// Position is the index of the next name to read: after two successful moves it is 2, and the
// clone starts with the third name.
InterfacePtr<IObject> SubKeyEnum::Clone() {
    return MakeObject<SubKeyEnum>(Handle(), Position());
}
