// A component that does not expose the interface (or event) asked for.
#pragma once

#include "runtime/Exception.h"

class InvalidCastException : public Exception, public virtual IInvalidCastException {
    PACELOT_OBJECT(InvalidCastException)
public:
    // componentType may be empty; the message names it in double quotes, then the IID.
    InvalidCastException(REFIID iid, Type* componentType, bool isEvent);

    const IID* GetIid() override;
    bool IsInterface() override;
    bool IsEvent() override;
    InterfacePtr<Type> GetComponentType() override;

private:
    IID iid_;
    InterfacePtr<Type> componentType_;
    bool isEvent_;
};
