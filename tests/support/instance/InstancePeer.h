// A peer of the running instance's socket that sends what the test tells it, no more:
// nothing at all, a few bytes of a request, or a whole one; as a stuck or hostile program
// of the same user would.
#pragma once

#include "platform/WinTypes.h"

#include <cstddef>
#include <string_view>

namespace testsupport {

class InstancePeer {
public:
    // Connects to the socket of the instance name.
    explicit InstancePeer(std::u16string_view name);
    ~InstancePeer();
    InstancePeer(const InstancePeer&) = delete;
    InstancePeer& operator=(const InstancePeer&) = delete;

    bool Connected() const { return connected_; }
    // Sends the first count bytes of a request for message, one byte per send; false once
    // the listener has closed the connection.
    bool Drip(UINT message, std::size_t count);
    // True when the listener closes the connection within the time, having sent nothing.
    bool ClosedWithin(int timeoutMs);
    // True when the listener says within the time that it is busy, and closes.
    bool ToldBusyWithin(int timeoutMs);

private:
    int fd_ = -1;
    bool connected_ = false;
};

} // namespace testsupport
