/*
 * Holds the state that the exception classes share. The shorter constructors delegate to the one
 * taking message and code, filling in the general text or E_FAIL for whatever was not given.
 */
#include "runtime/Exception.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(Exception, Object, "3DEAA225-7D79-4ED9-92B4-15BFA9B9CA4A", IException)

namespace {
const WCHAR* const noDescription = u"An error occured, no description available.";
}

Exception::Exception() : Exception(noDescription, E_FAIL) {}

Exception::Exception(HRESULT errorCode) : Exception(noDescription, errorCode) {}

Exception::Exception(const String& message) : Exception(message, E_FAIL) {}

Exception::Exception(const String& message, HRESULT errorCode)
    : message_(message), errorCode_(errorCode) {}

String Exception::GetMessage() {
    return message_;
}

HRESULT Exception::GetErrorCode() {
    return errorCode_;
}

void Exception::SetInnerException(IException* inner) {
    // The holder adds its own reference, so the caller keeps the one it has; null clears the inner
    // exception.
    inner_ = inner;
}

InterfacePtr<IException> Exception::GetInnerException() {
    return inner_;
}

String Exception::ToString() {
    return message_;
}

void Exception::SetMessage(const String& message) {
    message_ = message;
}
