/*
 * Reports a failed computation and keeps its location apart from the message, so that a handler
 * can read the place without parsing text; the one-argument constructor derives the message from
 * it.
 */
#include "runtime/ArithmeticException.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(ArithmeticException, Exception, "A90569A1-0EBE-4483-8E4B-E6D4FC60A61E",
                     IArithmeticException)

ArithmeticException::ArithmeticException(const String& location)
    : ArithmeticException(location, String::Concat(u"Arithmetic exception in ", location, u".")) {}

ArithmeticException::ArithmeticException(const String& location, const String& message)
    : Exception(message), location_(location) {}

String ArithmeticException::GetLocation() {
    return location_;
}
