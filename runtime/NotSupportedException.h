// An operation that the object does not support.
#pragma once

#include "runtime/Exception.h"

class NotSupportedException : public Exception, public virtual INotSupportedException {
    PACELOT_OBJECT(NotSupportedException)
public:
    // Message "This method is not supported.", error code 0x80070032.
    NotSupportedException();
    explicit NotSupportedException(const String& message);
};
