// An operation that the object's state does not allow.
#pragma once

#include "runtime/Exception.h"

class InvalidOperationException : public Exception, public virtual IInvalidOperationException {
    PACELOT_OBJECT(InvalidOperationException)
public:
    // Message "Invalid operation : " followed by text.
    explicit InvalidOperationException(const String& text);
};
