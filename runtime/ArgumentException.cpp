/*
 * Builds the exception for a rejected argument and keeps both names beside the message. The
 * constructor without a message formats one, such as "Bad argument value (start in
 * String::IndexOf).", and delegates to the other; the argument fills placeholder 0 although the
 * method is the first parameter.
 */
#include "runtime/ArgumentException.h"

#include "runtime/TypeRegistry.h"
#include "text/Box.h"

PACELOT_DEFINE_CLASS(ArgumentException, Exception, "54CAFB76-8089-4D92-8C01-5EE3732B3DC8",
                     IArgumentException)

ArgumentException::ArgumentException(const String& methodName, const String& argumentName)
    : ArgumentException(String::Format(u"Bad argument value ({0:s} in {1:s}).", Box(argumentName),
                                       Box(methodName)),
                        methodName, argumentName) {}

ArgumentException::ArgumentException(const String& message, const String& methodName,
                                     const String& argumentName)
    : Exception(message), methodName_(methodName), argumentName_(argumentName) {}

String ArgumentException::GetMethodName() {
    return methodName_;
}

String ArgumentException::GetArgumentName() {
    return argumentName_;
}
