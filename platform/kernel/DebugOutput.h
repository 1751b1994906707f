// Debug output: the one way code above the platform leaves a trace of something it dropped
// on purpose. Each call is one line; it goes to standard error as UTF-8 unless a sink is
// installed (the test harness and the simulator install one to read the lines).
#pragma once

#include "platform/WinTypes.h"

#include <functional>
#include <string>

// The text without its line end; a null text writes nothing.
void OutputDebugStringW(LPCWSTR text);

namespace platform::kernel {

using DebugSink = std::function<void(const std::string& line)>;

// Sends each debug line (UTF-8, without its line end) to sink; an empty sink goes back to
// standard error. Returns the sink it replaces.
DebugSink InstallDebugSink(DebugSink sink);

} // namespace platform::kernel
