// A failure of input or output, optionally with the system's error number.
#pragma once

#include "runtime/Exception.h"

class IOException : public Exception, public virtual IIOException {
    PACELOT_OBJECT(IOException)
public:
    explicit IOException(const String& message);
    // A positive number becomes the HRESULT (number AND 0xFFFF) OR 0x80070000; 0 and
    // negative numbers are kept as they are.
    IOException(const String& message, LONG systemError);
};
