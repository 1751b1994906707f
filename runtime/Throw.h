// The functions that create an exception, optionally give it an inner exception, and throw
// it. Method names are qualified operation names ("String::IndexOf"), argument names the
// parameter's ("start").
#pragma once

#include "runtime/ExceptionInterfaces.h"
#include "runtime/ThrownException.h"
#include "text/String.h"

// Throws exception; an empty reference rethrows the exception being handled (only valid
// inside a handler).
[[noreturn]] void Throw(IException* exception);

// In this family a null inner means that no inner exception is set. As none of the functions
// returns, code after a call is not reached and a caller needs no return statement there.
[[noreturn]] void ThrowException();
[[noreturn]] void ThrowException(const String& message, IException* inner = nullptr);
// errorCode is handed to the exception's constructor with the message; the other two forms leave
// the code to Exception.
[[noreturn]] void ThrowException(const String& message, HRESULT errorCode,
                                 IException* inner = nullptr);

// With two strings the first is the method, not a message, for example "String::IndexOf" and
// "start".
[[noreturn]] void ThrowArgumentException(const String& methodName, const String& argumentName,
                                         IException* inner = nullptr);
// The message goes in front and moves the two names back by one. All three are strings, so the
// compiler does not notice a wrong order.
[[noreturn]] void ThrowArgumentException(const String& message, const String& methodName,
                                         const String& argumentName, IException* inner = nullptr);
[[noreturn]] void ThrowArgumentOutOfRangeException(const String& methodName,
                                                   const String& argumentName,
                                                   IException* inner = nullptr);
[[noreturn]] void ThrowArgumentNullException(const String& methodName, const String& argumentName,
                                             IException* inner = nullptr);

// componentType may be empty.
[[noreturn]] void ThrowInvalidCastException(REFIID iid, Type* componentType,
                                            IException* inner = nullptr);
// Throws the same class as ThrowInvalidCastException; a handler tells the two apart by IsEvent.
[[noreturn]] void ThrowInvalidCastEventException(REFIID iid, Type* componentType,
                                                 IException* inner = nullptr);

[[noreturn]] void ThrowNotImplementedException(IException* inner = nullptr);
// The message replaces the fixed text, and no error code is passed with it.
[[noreturn]] void ThrowNotImplementedException(const String& message, IException* inner = nullptr);
[[noreturn]] void ThrowNotSupportedException(IException* inner = nullptr);
[[noreturn]] void ThrowNotSupportedException(const String& message, IException* inner = nullptr);
// Give only the reason, since the exception adds "Invalid operation : " itself.
[[noreturn]] void ThrowInvalidOperationException(const String& text, IException* inner = nullptr);
[[noreturn]] void ThrowArithmeticException(const String& location, IException* inner = nullptr);
[[noreturn]] void ThrowArithmeticException(const String& location, const String& message,
                                           IException* inner = nullptr);

[[noreturn]] void ThrowIOException(const String& message);
// systemError is passed on as given; the last-error value is not read here.
[[noreturn]] void ThrowIOException(const String& message, LONG systemError);
