// The running instance's side of the hand-over (see Instance.h).
#pragma once

#include "platform/WinTypes.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::instance {

class InstanceListener {
public:
    // Listens on the socket of name. A thread timer of the calling thread then answers the
    // waiting requests every kServePeriod milliseconds, in any message loop of the thread,
    // modal ones included. Null when the socket cannot be made.
    static std::unique_ptr<InstanceListener> Listen(std::u16string_view name,
                                                    std::u16string_view windowClass,
                                                    std::initializer_list<UINT> messages);
    // Stops listening and removes the socket.
    ~InstanceListener();
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;

    static constexpr UINT kServePeriod = 200;

    // Answers every request that waits now; never waits for a new one. A request is
    // delivered as SetForegroundWindow and SendMessageW(message, 0, 0) to the first window of
    // the class; the answer is SendMessageW's result, 0 when there is no such window.
    void ServeWaiting();
    // Waits up to timeoutMs of real time for a request to arrive; true when one waits. For
    // a test that plays the running instance against a real second process.
    bool WaitForRequest(DWORD timeoutMs) const;

private:
    InstanceListener(int socket, std::string path, std::u16string windowClass,
                     std::vector<UINT> messages);
    static void CALLBACK OnServeTimer(HWND window, UINT message, UINT_PTR id, DWORD time);
    void Answer(int connection);
    LRESULT Deliver(UINT message) const;

    int socket_;
    std::string path_;
    std::u16string windowClass_;
    std::vector<UINT> messages_;
    UINT_PTR timer_ = 0;
};

} // namespace platform::instance
