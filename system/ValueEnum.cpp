/*
 * Supplies the value calls to the shared enumerator. They differ from the sub-key ones in the
 * arguments that receive count and longest length, and in the enumerating function.
 */
#include "system/ValueEnum.h"

#include "platform/registry/Registry.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(ValueEnum, Object, "E22D2A39-5880-4D3D-8E4D-8D88BE57F539", IStringEnum,
                     ICloneable)

namespace {

LONG QueryValues(HKEY key, DWORD* count, DWORD* longest) {
    return RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, count,
                            longest, nullptr, nullptr, nullptr);
}

LONG EnumerateValue(HKEY key, DWORD index, WCHAR* name, DWORD* size) {
    // The type and data pointers are null, so only the name is read and the data's size cannot
    // make the call fail.
    return RegEnumValueW(key, index, name, size, nullptr, nullptr, nullptr, nullptr);
}

} // namespace

const RegistryNameSource ValueNames{&QueryValues, &EnumerateValue};

ValueEnum::ValueEnum(HKEY handle, DWORD position)
    : RegistryNameEnum(handle, ValueNames, position) {}

InterfacePtr<IObject> ValueEnum::Clone() {
    return MakeObject<ValueEnum>(Handle(), Position());
}
