// The process entry: one running instance, the common controls, the application object, and
// the outermost catcher of the class library's exceptions.
#pragma once

#include "platform/Windows.h"

#include <optional>

namespace shell {

// How long a second start waits for the running instance to come forward.
inline constexpr DWORD kHandOverTimeoutMs = 10000;

// Creates the instance mutex. When another instance holds it, asks that one to come
// forward (WM_ACTIVATEINSTANCE) and returns the exit code this process ends with: 0 once it
// answered, 1 when it never did within timeoutMs. Otherwise returns nothing: this process
// is the running instance from now on and listens for later starts.
std::optional<int> HandOverToRunningInstance(DWORD timeoutMs = kHandOverTimeoutMs);

// What WinMain does once this process is the running instance; returns the exit code.
int RunInstance(HINSTANCE instance);

// Lets go of the instance mutex and stops listening, so that the program can run again in
// the same process (tests and the simulator run it more than once).
void EndInstance();

// Waits up to timeoutMs of real time until the listener has read a later start's request and
// handed it to this thread, which delivers it in its next message retrieval; for a test that
// plays the running instance against a real second process.
bool WaitForHandOver(DWORD timeoutMs);

} // namespace shell

// HandOverToRunningInstance, then RunInstance. The previous instance, the command line and
// the show command are ignored.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, LPWSTR commandLine, int showCommand);
