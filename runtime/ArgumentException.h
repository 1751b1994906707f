// A bad argument: the qualified operation and the argument's name travel with the message.
#pragma once

#include "runtime/Exception.h"

class ArgumentException : public Exception, public virtual IArgumentException {
    PACELOT_OBJECT(ArgumentException)
public:
    // Message "Bad argument value ({argument} in {method})."
    ArgumentException(const String& methodName, const String& argumentName);
    ArgumentException(const String& message, const String& methodName, const String& argumentName);

    String GetMethodName() override;
    String GetArgumentName() override;

private:
    String methodName_;
    String argumentName_;
};
