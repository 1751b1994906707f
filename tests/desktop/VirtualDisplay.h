// A private X display for one test: an Xvfb server on a display number it picks itself,
// stopped when the test ends.
#pragma once

#include "tests/support/process/ChildProcess.h"

#include <memory>
#include <string>

namespace desktoptest {

using testsupport::ChildProcess, testsupport::Finished, testsupport::FindOnPath,
    testsupport::Launch, testsupport::Milliseconds, testsupport::RunToEnd;

class VirtualDisplay {
public:
    // What the desktop tests need and this machine lacks ("Xvfb, xdotool"), or empty.
    static std::string MissingTools();

    // Throws std::runtime_error when the server does not start.
    VirtualDisplay();

    const std::string& Name() const { return name_; } // ":N"

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

} // namespace desktoptest
