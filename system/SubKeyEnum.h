// The names of a key's sub-keys.
#pragma once

#include "system/RegistryNameEnum.h"

// The system calls that count and read a key's sub-key names.
extern const RegistryNameSource SubKeyNames;

class SubKeyEnum : public RegistryNameEnum {
    PACELOT_OBJECT(SubKeyEnum)
public:
    explicit SubKeyEnum(HKEY handle, DWORD position = 0);

    // The same handle and position; count and longest length asked afresh, no current name.
    InterfacePtr<IObject> Clone() override;
};
