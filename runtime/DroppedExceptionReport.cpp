/*
 * Writes a debug line for a dropped exception, at a limited rate. ReportDroppedException asks the
 * limit first and formats the text only for a line that goes out.
 */
#include "runtime/DroppedExceptionReport.h"

#include "platform/clock/Clock.h"
#include "platform/kernel/DebugOutput.h"
#include "text/String.h"

namespace {

constexpr ULONGLONG kSecond = 1000;

} // namespace

bool DropReportLimit::Admit(ULONGLONG now) {
    // An admitted_ of 0 means that no second is open yet. A second opened at 5000 lasts through
    // 5999: five lines pass, a sixth is held back, and a call at 6000 opens the next.
    if (admitted_ == 0 || now < secondStart_ || now - secondStart_ >= kSecond) {
        secondStart_ = now;
        admitted_ = 0;
    }
    if (admitted_ < kLinesPerSecond) {
        ++admitted_;
        return true;
    }
    ++heldBack_;
    return false;
}

unsigned DropReportLimit::TakeHeldBack() {
    unsigned heldBack = heldBack_;
    heldBack_ = 0;
    return heldBack;
}

String DroppedExceptionLine(IException* exception, const char* where, unsigned heldBack) {
    String line(u"dropped ");
    line += TryQuery<IObjectEx>(exception)->GetType()->GetName();
    line += " in ";
    line += where;
    line += ": ";
    // System texts end their first line with a line break; the trace stays one line.
    line += exception->GetMessage().Replace(u"\r\n", u" ").Replace(u'\n', u' ');
    if (heldBack != 0) {
        line += " (";
        line += std::to_string(heldBack).c_str();
        line += " held back before it)";
    }
    return line;
}

void ReportDroppedException(IException* exception, const char* where) {
    static DropReportLimit limit;
    // The null test comes first so that a null exception uses up no line. The held-back count is
    // taken only after admission, since taking it clears it.
    if (exception != nullptr && limit.Admit(GetTickCount64())) {
        OutputDebugStringW(
            DroppedExceptionLine(exception, where, limit.TakeHeldBack()).GetBuffer());
    }
}
