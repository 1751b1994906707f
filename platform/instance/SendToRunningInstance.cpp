#include "platform/instance/SendToRunningInstance.h"

#include "platform/instance/InstanceSocket.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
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

using Clock = std::chrono::steady_clock;

// How long a second start waits before asking a busy listener again.
constexpr auto kBusyPause = std::chrono::milliseconds(50);

struct Outcome {
    bool busy = false;
    std::optional<LRESULT> result;
};

Outcome Exchange(int fd, UINT message, DWORD timeoutMs) {
    Request request{kRequestMagic, message};
    Answer answer{};
    if (!IsSameUser(fd) || !WriteFully(fd, &request, sizeof(request)) ||
        !ReadFully(fd, &answer, sizeof(answer), static_cast<int>(timeoutMs))) {
        return {};
    }
    if (answer.magic == kBusyMagic) {
        return Outcome{true, std::nullopt};
    }
    if (answer.magic != kAnswerMagic) {
        return {};
    }
    return Outcome{false, static_cast<LRESULT>(answer.result)};
}

Outcome ConnectAndExchange(const std::string& path, UINT message, DWORD timeoutMs) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return {};
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    Outcome outcome;
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) {
        outcome = Exchange(fd, message, timeoutMs);
    }
    close(fd);
    return outcome;
}

} // namespace

// A listener that is busy with other connections says so; this side asks again until its
// time is up, so the running instance still comes forward once they are gone.
std::optional<LRESULT> SendToRunningInstance(std::u16string_view name, UINT message,
                                             DWORD timeoutMs) {
    std::optional<std::string> path = SocketPath(name);
    if (!path) {
        return std::nullopt;
    }
    Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        Outcome outcome = ConnectAndExchange(
            *path, message, static_cast<DWORD>(std::max<long long>(left.count(), 0)));
        if (!outcome.busy || Clock::now() + kBusyPause >= deadline) {
            return outcome.result;
        }
        std::this_thread::sleep_for(kBusyPause);
    }
}

} // namespace platform::instance
