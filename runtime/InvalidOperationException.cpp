/*
 * Puts a fixed prefix before the caller's text: "queue closed" becomes "Invalid operation : queue
 * closed".
 */
#include "runtime/InvalidOperationException.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(InvalidOperationException, Exception, "D2B8DC39-457A-4A5A-A89B-5547E74E1D60",
                     IInvalidOperationException)

InvalidOperationException::InvalidOperationException(const String& text)
    : Exception(String::Concat(u"Invalid operation : ", text)) {}
