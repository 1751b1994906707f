// Messages posted and calls handed over from other threads, such as a watch on a child
// program or the single-instance listener: the window manager belongs to the thread that
// reads the queue, so they wait apart under a lock until that thread, in its next
// GetMessageW or PeekMessageW, moves the messages into the queue and runs the calls. Handing
// anything over wakes the screen's wait, so nothing needs to poll.
#pragma once

#include "platform/WinTypes.h"

#include <functional>

namespace platform::window {

// Says that another thread will post, so that a loop with nothing else to wait for waits
// for that post instead of ending.
void ExpectPostFromOtherThread();
// Safe from any thread; wakes the screen's wait.
void PostFromOtherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Safe from any thread: the call runs on the queue's thread, in whatever message loop runs
// there, modal ones included, as a message sent from another thread is delivered; calls
// run in the order handed over. Wakes the screen's wait.
void CallFromOtherThread(std::function<void()> call);
// On the queue's thread: moves what other threads posted into the queue and runs the calls
// they handed over; true if anything was posted.
bool TakeOtherThreadsPosts();
// True on the thread the window manager belongs to (the one that first used it).
bool IsGuiThread();
// On the queue's thread: whether an expected post has not come yet, and waiting for it.
bool AwaitsOtherThreads();
void WaitForOtherThreads();

} // namespace platform::window
