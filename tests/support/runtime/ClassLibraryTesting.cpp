/*
 * Turns class-library values into what GoogleTest can report: strings as UTF-8, and a caught
 * exception as a pass or as a failure that says what was thrown instead.
 */
#include "tests/support/runtime/ClassLibraryTesting.h"

std::string Utf8(const String& text) {
    std::string out;
    const WCHAR* c = text.GetBuffer();
    for (INT i = 0; i < text.Length(); ++i) {
        char32_t unit = c[i];
        // Below 0x80 one byte is enough, below 0x800 two, otherwise three. 0xE9 becomes 0xC3 0xA9:
        // 0xE9 >> 6 is 3, and 0xE9 & 0x3F is 0x29.
        if (unit < 0x80) {
            out.push_back(static_cast<char>(unit));
        } else if (unit < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (unit >> 6)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (unit >> 12)));
            out.push_back(static_cast<char>(0x80 | ((unit >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (unit & 0x3F)));
        }
    }
    return out;
}

void PrintTo(const String& text, std::ostream* out) {
    *out << '"' << Utf8(text) << '"';
}

namespace testsupport {

testing::AssertionResult IsOutOfRange(IException* exception, const String& method,
                                      const String& argument) {
    // CatchException returns an empty pointer when the block completes, so null is ruled out
    // before the query and GetMessage use the exception.
    if (exception == nullptr) {
        return testing::AssertionFailure() << "nothing was thrown";
    }
    auto range = TryQuery<IArgumentOutOfRangeException>(exception);
    if (range.IsEmpty()) {
        return testing::AssertionFailure()
               << "threw something else: " << Utf8(exception->GetMessage());
    }
    // Both names have to match; the failure prints the pair actually thrown, which shows whether
    // the method or the argument differed.
    if (range->GetMethodName() != method || range->GetArgumentName() != argument) {
        return testing::AssertionFailure() << "threw for " << Utf8(range->GetMethodName()) << " / "
                                           << Utf8(range->GetArgumentName());
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult HasMessage(IException* exception, const String& message) {
    if (exception == nullptr) {
        return testing::AssertionFailure() << "nothing was thrown";
    }
    if (exception->GetMessage() != message) {
        return testing::AssertionFailure() << "message was " << Utf8(exception->GetMessage());
    }
    return testing::AssertionSuccess();
}

} // namespace testsupport
