/*
 * Enters the exception in the type list and fixes its default text and error code.
 */
#include "runtime/NotImplementedException.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(NotImplementedException, Exception, "568B2721-485C-47F3-952E-352F4B7F39F8",
                     INotImplementedException)

NotImplementedException::NotImplementedException()
    : Exception(u"This method is not implemented.", static_cast<HRESULT>(0x80070032)) {}

// Passes no error code, leaving it to Exception's constructor.
NotImplementedException::NotImplementedException(const String& message) : Exception(message) {}

String NotImplementedException::GetMethodName() {
    return methodName_;
}
