// An index, count or position outside what the operation accepts.
#pragma once

#include "runtime/ArgumentException.h"

class ArgumentOutOfRangeException : public ArgumentException,
                                    public virtual IArgumentOutOfRangeException {
    PACELOT_OBJECT(ArgumentOutOfRangeException)
public:
    // Message "Argument {argument} out of range in {method}."
    ArgumentOutOfRangeException(const String& methodName, const String& argumentName);
};
