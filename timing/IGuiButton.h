// A button pair of the host. The engine keeps the reference and never calls it.
#pragma once

#include "runtime/InterfacePtr.h"
#include "text/String.h"

class IGuiButton : public virtual IObject {
    PACELOT_INTERFACE(IGuiButton, IObject, "15E12F4F-F2E7-4685-8082-35A5642C506B")
public:
    virtual void SetText(const String& text) = 0;
    virtual void SetSecondText(const String& text) = 0;
};
