// A computation that has no result, with the place where it happened.
#pragma once

#include "runtime/Exception.h"

class ArithmeticException : public Exception, public virtual IArithmeticException {
    PACELOT_OBJECT(ArithmeticException)
public:
    // Message "Arithmetic exception in {location}."
    explicit ArithmeticException(const String& location);
    ArithmeticException(const String& location, const String& message);

    String GetLocation() override;

private:
    String location_;
};
