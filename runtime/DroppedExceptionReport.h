// The trace a dropped exception leaves (RunDroppingExceptions, ThrownException.h): one debug
// line (OutputDebugStringW, standard error unless a harness reads it) with the exception's
// type, the place that dropped it and the message. A handler that fails on every paint
// would write 25 lines a second, so only a few lines a second go out; the next line that
// goes out says how many were held back.
#pragma once

#include "runtime/ExceptionInterfaces.h"

class DropReportLimit {
public:
    static constexpr unsigned kLinesPerSecond = 5;

    // True when a line may go out at now (milliseconds of the tick counter); otherwise the
    // line counts as held back. A clock that goes back starts a new second.
    bool Admit(ULONGLONG now);
    // The lines held back since the last call, and counts from zero again.
    unsigned TakeHeldBack();

private:
    ULONGLONG secondStart_ = 0;
    unsigned admitted_ = 0;
    unsigned heldBack_ = 0;
};

// "dropped Type in where: message", the message's line breaks made spaces, followed by
// " (N held back before it)" when heldBack is not 0.
String DroppedExceptionLine(IException* exception, const char* where, unsigned heldBack);

// Writes the line of a dropped exception unless the limit holds it back.
void ReportDroppedException(IException* exception, const char* where);
