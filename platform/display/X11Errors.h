// The SDL screen's handler of X protocol errors.
#pragma once

namespace platform::display {

// SDL wakes a waiting window by sending it an event over a second X connection. At shutdown
// that event can reach the X server after the window has gone, and Xlib's default handler
// would then end the program with exit code 1. This handler passes over that one error and
// leaves every other to the handler it replaces.
void IgnoreLateWakeUpErrors();

} // namespace platform::display
