// An operation that has no implementation.
#pragma once

#include "runtime/Exception.h"

class NotImplementedException : public Exception, public virtual INotImplementedException {
    PACELOT_OBJECT(NotImplementedException)
public:
    // Message "This method is not implemented.", error code 0x80070032.
    NotImplementedException();
    explicit NotImplementedException(const String& message);

    // Always empty: the operation is named in the message.
    String GetMethodName() override;

private:
    String methodName_;
};
