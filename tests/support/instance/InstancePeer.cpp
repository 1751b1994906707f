/*
 * Plays a raw client of the instance socket, so that a test can stall in the middle of a request
 * and watch how the listener reacts. The constructor makes the one connection attempt and keeps
 * its outcome; sending and waiting then share that descriptor until the destructor closes it.
 */
#include "tests/support/instance/InstancePeer.h"

#include "platform/instance/InstanceSocket.h"

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace testsupport {

InstancePeer::InstancePeer(std::u16string_view name) {
    std::optional<std::string> path = platform::instance::SocketPath(name);
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Leaves connected_ false; a descriptor that was opened is still closed by the destructor.
    if (!path || fd_ < 0) {
        return;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    connected_ = connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

InstancePeer::~InstancePeer() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

bool InstancePeer::Drip(UINT message, std::size_t count) {
    platform::instance::Request request{platform::instance::kRequestMagic, message};
    const auto* bytes = reinterpret_cast<const char*>(&request);
    for (std::size_t i = 0; i < count && i < sizeof(request); ++i) {
        // MSG_NOSIGNAL turns a closed connection into a failed send instead of a SIGPIPE that
        // would end the test program.
        if (send(fd_, bytes + i, 1, MSG_NOSIGNAL) != 1) {
            return false;
        }
    }
    return true;
}

bool InstancePeer::ClosedWithin(int timeoutMs) {
    pollfd waiting{fd_, POLLIN, 0};
    char byte = 0;
    // A recv of 0 means the other end closed; a byte that arrives instead gives 1, hence false.
    return poll(&waiting, 1, timeoutMs) == 1 && recv(fd_, &byte, 1, 0) == 0;
}

bool InstancePeer::ToldBusyWithin(int timeoutMs) {
    pollfd waiting{fd_, POLLIN, 0};
    platform::instance::Answer answer{};
    return poll(&waiting, 1, timeoutMs) == 1 &&
           recv(fd_, &answer, sizeof(answer), MSG_WAITALL) == sizeof(answer) &&
           answer.magic == platform::instance::kBusyMagic && ClosedWithin(timeoutMs);
}

} // namespace testsupport
