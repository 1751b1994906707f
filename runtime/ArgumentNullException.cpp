/*
 * Reports a null argument: the base constructor stores both names and a general message, then the
 * body replaces the message alone, leaving names and error code as set.
 */
#include "runtime/ArgumentNullException.h"

#include "runtime/TypeRegistry.h"
#include "text/Box.h"

PACELOT_DEFINE_CLASS(ArgumentNullException, ArgumentException,
                     "62A948B5-C19E-42D0-839C-BA9682A8EFF8", IArgumentNullException)

ArgumentNullException::ArgumentNullException(const String& methodName, const String& argumentName)
    : ArgumentException(methodName, argumentName) {
    SetMessage(String::Format(u"Argument {0:s} cannot be NULL in {1:s}.", Box(argumentName),
                              Box(methodName)));
}
