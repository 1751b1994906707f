// The names of a key's values.
#pragma once

#include "system/RegistryNameEnum.h"

// The system calls that count and read a key's value names.
extern const RegistryNameSource ValueNames;

class ValueEnum : public RegistryNameEnum {
    PACELOT_OBJECT(ValueEnum)
public:
    explicit ValueEnum(HKEY handle, DWORD position = 0);

    // The same handle and position; count and longest length asked afresh, no current name.
    InterfacePtr<IObject> Clone() override;
};
