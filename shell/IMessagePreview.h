// A window that sees each message of the loop before it is translated and dispatched.
#pragma once

#include "platform/Windows.h"

class IMessagePreview {
public:
    // True when the message has been consumed and must go no further.
    virtual bool PreviewMessage(const MSG& msg) = 0;

protected:
    ~IMessagePreview() = default;
};
