// Messages posted from other threads, such as a watch on a child program: the window
// manager belongs to the thread that reads the queue, so they wait apart under a lock until
// that thread moves them into the queue.
#pragma once

#include "platform/WinTypes.h"

namespace platform::window {

// Says that another thread will post, so that a loop with nothing else to wait for waits
// for that post instead of ending.
void ExpectPostFromOtherThread();
// Safe from any thread; wakes the screen's wait.
void PostFromOtherThread(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// On the queue's thread: moves what other threads posted into the queue; true if anything.
bool TakeOtherThreadsPosts();
// On the queue's thread: whether an expected post has not come yet, and waiting for it.
bool AwaitsOtherThreads();
void WaitForOtherThreads();

} // namespace platform::window
