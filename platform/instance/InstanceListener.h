// The running instance's side of the hand-over (see Instance.h).
//
// A thread of the listener's own accepts the connections and reads their requests, so no
// peer, silent or slow, can ever hold the GUI thread: each connection has a total budget of
// real time for its request, at most a few connections wait at once and any more are
// refused at once (told that the listener is busy, so that a second start asks again). A complete
// request is handed to the GUI thread, which delivers it and answers. The thread sleeps in poll
// until something arrives, so an idle program is never woken by the listener.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace platform::instance {

struct ListenerLimits {
    // Connections reading or awaiting their answer at once; more are refused.
    std::size_t maxPending = 4;
    // Real time a connection has to send its whole request.
    DWORD requestBudgetMs = 1000;
};

class InstanceListener {
public:
    // Listens on the socket of name, on a thread of its own. A request is delivered on the
    // calling (GUI) thread, in whatever message loop runs, modal ones included, as
    // SetForegroundWindow and SendMessageW(message, 0, 0) to the first window of the class;
    // the answer is SendMessageW's result, 0 when there is no such window. Null when the
    // socket cannot be made.
    static std::unique_ptr<InstanceListener> Listen(std::u16string_view name,
                                                    std::u16string_view windowClass,
                                                    std::initializer_list<UINT> messages,
                                                    ListenerLimits limits = {});
    // Stops the thread, refuses what still waits and removes the socket.
    ~InstanceListener();
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;

    // For tests, which play the other side in real time: waits up to timeoutMs until count
    // requests in all have been handed to the GUI thread, or until exactly count
    // connections are open; true when that happened.
    bool WaitForHandedOver(std::size_t count, DWORD timeoutMs) const;
    bool WaitForOpenConnections(std::size_t count, DWORD timeoutMs) const;

    struct State;

private:
    explicit InstanceListener(std::shared_ptr<State> state);

    std::shared_ptr<State> state_;
};

} // namespace platform::instance
