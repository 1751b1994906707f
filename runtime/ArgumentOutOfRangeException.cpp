/*
 * Reports an argument outside its range: the base constructor stores the names and a general
 * message, which the body replaces, for example with "Argument start out of range in
 * String::IndexOf."
 */
#include "runtime/ArgumentOutOfRangeException.h"

#include "runtime/TypeRegistry.h"
#include "text/Box.h"

PACELOT_DEFINE_CLASS(ArgumentOutOfRangeException, ArgumentException,
                     "D937B81F-2405-44D4-8C30-E4E5DA487120", IArgumentOutOfRangeException)

ArgumentOutOfRangeException::ArgumentOutOfRangeException(const String& methodName,
                                                         const String& argumentName)
    : ArgumentException(methodName, argumentName) {
    SetMessage(String::Format(u"Argument {0:s} out of range in {1:s}.", Box(argumentName),
                              Box(methodName)));
}
