// How other threads reach the window manager, which belongs to one GUI thread: they hand it
// calls, and the GUI thread runs them inside its next GetMessageW or PeekMessageW, in any
// message loop, modal ones included, as a message sent from another thread is delivered.
// Handing over wakes the screen, so a GUI thread asleep in GetMessageW runs the call at once;
// nothing polls.
#pragma once

#include <functional>

namespace platform::window {

// From any thread. The call runs on the GUI thread, in the order handed over.
void CallOnGuiThread(std::function<void()> call);
// On the GUI thread, from the message retrieval: runs the calls handed over so far; calls
// handed over meanwhile wait for the next retrieval.
void RunCallsFromOtherThreads();
// True on the thread the window manager belongs to (the one that first used it).
bool IsGuiThread();

} // namespace platform::window
