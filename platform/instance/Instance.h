// One running instance per user. FindWindowW sees only this process's windows, so a second
// start reaches the running instance through a Unix socket in the private runtime folder
// (platform/kernel/RuntimeFolder.h): the running instance listens on a thread of its own,
// which hands each complete request to the GUI thread; that one answers it as the second
// instance would on a shared desktop, with SetForegroundWindow and SendMessageW on the window
// of the instance's class. The second connects, names one window message and waits for the
// answer. A peer of another user is
// refused, and only the messages the listener was given are delivered, with both
// parameters 0.
#pragma once

#include "platform/instance/InstanceListener.h"
#include "platform/instance/IsolatedRuntimeFolder.h"
#include "platform/instance/SendToRunningInstance.h"
