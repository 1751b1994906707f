/*
 * Turns each debug text into UTF-8 and hands it to the installed sink, or to standard error while
 * none is set.
 */
#include "platform/kernel/DebugOutput.h"

#include "platform/kernel/Conversion.h"

#include <cstdio>
#include <utility>

namespace platform::kernel {

namespace {

DebugSink& Sink() {
    // Built on first use, so that a static initializer in another file can already install a sink.
    static DebugSink sink;
    return sink;
}

} // namespace

DebugSink InstallDebugSink(DebugSink sink) {
    return std::exchange(Sink(), std::move(sink));
}

} // namespace platform::kernel

void OutputDebugStringW(LPCWSTR text) {
    if (text == nullptr) {
        return;
    }
    std::string line = platform::kernel::ToUtf8(text);
    if (const platform::kernel::DebugSink& sink = platform::kernel::Sink(); sink) {
        sink(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}
