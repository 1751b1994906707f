// Exceptions of the class library travel as native C++ exceptions of this one type, which
// holds the exception object. Catch it by reference:
//
//     try {
//         ...
//     } catch (const ThrownException& thrown) {
//         String message = thrown.Get()->GetMessage();
//         ... clean up ...
//         Throw(nullptr); // or `throw;`: hands the same exception object to the next frame
//     }
//
// The frame that catches owns the exception: when its handler ends, the exception is released
// (and destroyed unless the handler kept a reference, for example as an inner exception).
// Throwing from a handler leaves that handler, releasing the exception being handled. Nothing
// here touches the last-error value, so GetLastError reads the same after a throw and catch.
#pragma once

#include "runtime/DroppedExceptionReport.h"
#include "runtime/ExceptionInterfaces.h"

#include <exception>
#include <string>

class ThrownException : public std::exception {
public:
    explicit ThrownException(InterfacePtr<IException> exception);

    const InterfacePtr<IException>& Get() const noexcept { return exception_; }
    // The message in ASCII, for diagnostics of code that catches std::exception.
    const char* what() const noexcept override { return description_.c_str(); }

private:
    InterfacePtr<IException> exception_;
    std::string description_;
};

// Inside a handler (or a function it calls): the exception being handled, or empty when no
// exception of the class library is being handled.
InterfacePtr<IException> CurrentException();

// Runs block and drops any exception of the class library it throws (window message
// handlers work this way), leaving a trace of it: where names the dropping place, for
// example "CMainFrame::OnMessage". Returns true when the block completed.
template <class Block> bool RunDroppingExceptions(const char* where, Block&& block) {
    try {
        block();
        return true;
    } catch (const ThrownException& thrown) {
        ReportDroppedException(thrown.Get(), where);
        return false;
    }
}
