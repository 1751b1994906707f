// A required argument that was an empty reference.
#pragma once

#include "runtime/ArgumentException.h"

class ArgumentNullException : public ArgumentException, public virtual IArgumentNullException {
    PACELOT_OBJECT(ArgumentNullException)
public:
    // Message "Argument {argument} cannot be NULL in {method}."
    ArgumentNullException(const String& methodName, const String& argumentName);
};
