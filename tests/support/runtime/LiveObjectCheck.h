// Test programs that link testsupport_runtime check after every test that the live-object
// count of the class library is back at its value before the test: an object that leaked
// (or was released once too often) fails the test that did it.
#pragma once

namespace testsupport {

// The check is installed at start-up; a test that deliberately keeps objects past its end
// (a cache filled on first use, say) can allow the difference for itself.
void AllowLiveObjectChangeInThisTest();

} // namespace testsupport
