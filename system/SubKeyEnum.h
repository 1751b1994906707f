// The names of a key's sub-keys.
#pragma once

#include "system/RegistryNameEnum.h"

class SubKeyEnum : public RegistryNameEnum {
    PACELOT_OBJECT(SubKeyEnum)
public:
    explicit SubKeyEnum(HKEY handle, DWORD position = 0);

    // The same handle and position; count and longest length asked afresh, no current name.
    InterfacePtr<IObject> Clone() override;
};
