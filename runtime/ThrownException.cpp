/*
 * Wraps an exception object for native throwing, with an ASCII copy of its message for what(), and
 * finds the one being handled.
 */
#include "runtime/ThrownException.h"

#include "text/String.h"

namespace {

std::string Describe(IException* exception) {
    std::string description;
    if (exception == nullptr) {
        return description;
    }
    String message = exception->GetMessage();
    description.reserve(static_cast<std::size_t>(message.Length()));
    for (const WCHAR* c = message.GetBuffer(); *c != 0; ++c) {
        // One '?' stands for each UTF-16 unit outside ASCII, so a surrogate pair gives two.
        description.push_back(*c < 0x80 ? static_cast<char>(*c) : '?');
    }
    return description;
}

} // namespace

ThrownException::ThrownException(InterfacePtr<IException> exception)
    : exception_(std::move(exception)), description_(Describe(exception_)) {}

InterfacePtr<IException> CurrentException() {
    std::exception_ptr current = std::current_exception();
    if (current == nullptr) {
        return {};
    }
    try {
        // Rethrowing lets the catch clauses below test the type.
        std::rethrow_exception(current);
    } catch (const ThrownException& thrown) {
        return thrown.Get();
    } catch (...) {
        return {};
    }
}
