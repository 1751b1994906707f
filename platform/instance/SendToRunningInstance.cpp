#include "platform/instance/SendToRunningInstance.h"

#include "platform/instance/InstanceSocket.h"

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

namespace {

// The listener must be this user's too: a socket someone else bound is not our instance.
bool IsSameUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == getuid();
}

std::optional<LRESULT> Exchange(int fd, UINT message, DWORD timeoutMs) {
    Request request{kRequestMagic, message};
    Answer answer{};
    if (!IsSameUser(fd) || !WriteFully(fd, &request, sizeof(request)) ||
        !ReadFully(fd, &answer, sizeof(answer), static_cast<int>(timeoutMs)) ||
        answer.magic != kAnswerMagic) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(answer.result);
}

} // namespace

std::optional<LRESULT> SendToRunningInstance(std::u16string_view name, UINT message,
                                             DWORD timeoutMs) {
    std::optional<std::string> path = SocketPath(name);
    if (!path) {
        return std::nullopt;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return std::nullopt;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path->c_str(), path->size() + 1);
    std::optional<LRESULT> result;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        result = Exchange(fd, message, timeoutMs);
    }
    close(fd);
    return result;
}

} // namespace platform::instance
