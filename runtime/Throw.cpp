/*
 * Creates the library's exceptions and throws them. The named functions choose a class and its
 * constructor arguments and pass them to CreateAndThrow, which builds the object, attaches the
 * inner exception and calls Throw. Throw wraps the object in a ThrownException, the one native
 * type that handlers catch.
 */
#include "runtime/Throw.h"

#include "runtime/Exceptions.h"

namespace {

// The argument list picks the constructor of Class, so its order must match that constructor.
// inner comes first because the pack takes up the rest.
template <class Class, class... Arguments>
[[noreturn]] void CreateAndThrow(IException* inner, const Arguments&... arguments) {
    // This local reference is released during unwinding; the one held by the ThrownException keeps
    // the object alive on its way to the handler.
    InterfacePtr<Class> exception = MakeObject<Class>(arguments...);
    // Has to happen before the throw, as control does not come back here.
    if (inner != nullptr) {
        exception->SetInnerException(inner);
    }
    Throw(exception);
}

} // namespace

void Throw(IException* exception) {
    if (exception == nullptr) {
        // Rethrows the same exception object, so no new ThrownException is made. Outside a handler
        // this statement ends the process through std::terminate.
        throw;
    }
    throw ThrownException(exception);
}

void ThrowException() {
    CreateAndThrow<Exception>(nullptr);
}

void ThrowException(const String& message, IException* inner) {
    CreateAndThrow<Exception>(inner, message);
}

void ThrowException(const String& message, HRESULT errorCode, IException* inner) {
    CreateAndThrow<Exception>(inner, message, errorCode);
}

void ThrowArgumentException(const String& methodName, const String& argumentName,
                            IException* inner) {
    CreateAndThrow<ArgumentException>(inner, methodName, argumentName);
}

void ThrowArgumentException(const String& message, const String& methodName,
                            const String& argumentName, IException* inner) {
    CreateAndThrow<ArgumentException>(inner, message, methodName, argumentName);
}

void ThrowArgumentOutOfRangeException(const String& methodName, const String& argumentName,
                                      IException* inner) {
    CreateAndThrow<ArgumentOutOfRangeException>(inner, methodName, argumentName);
}

void ThrowArgumentNullException(const String& methodName, const String& argumentName,
                                IException* inner) {
    CreateAndThrow<ArgumentNullException>(inner, methodName, argumentName);
}

// The false marks an interface request; it selects the message wording and what IsInterface and
// IsEvent report.
void ThrowInvalidCastException(REFIID iid, Type* componentType, IException* inner) {
    CreateAndThrow<InvalidCastException>(inner, iid, componentType, false);
}

// The same class with true, for a missing event.
void ThrowInvalidCastEventException(REFIID iid, Type* componentType, IException* inner) {
    CreateAndThrow<InvalidCastException>(inner, iid, componentType, true);
}

void ThrowNotImplementedException(IException* inner) {
    CreateAndThrow<NotImplementedException>(inner);
}

void ThrowNotImplementedException(const String& message, IException* inner) {
    CreateAndThrow<NotImplementedException>(inner, message);
}

void ThrowNotSupportedException(IException* inner) {
    CreateAndThrow<NotSupportedException>(inner);
}

void ThrowNotSupportedException(const String& message, IException* inner) {
    CreateAndThrow<NotSupportedException>(inner, message);
}

void ThrowInvalidOperationException(const String& text, IException* inner) {
    CreateAndThrow<InvalidOperationException>(inner, text);
}

void ThrowArithmeticException(const String& location, IException* inner) {
    CreateAndThrow<ArithmeticException>(inner, location);
}

// Here the location precedes the message, whereas ThrowArgumentException takes its message first.
void ThrowArithmeticException(const String& location, const String& message, IException* inner) {
    CreateAndThrow<ArithmeticException>(inner, location, message);
}

// Neither IOException form accepts an inner exception, so null is passed.
void ThrowIOException(const String& message) {
    CreateAndThrow<IOException>(nullptr, message);
}

void ThrowIOException(const String& message, LONG systemError) {
    CreateAndThrow<IOException>(nullptr, message, systemError);
}
