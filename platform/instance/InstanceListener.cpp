#include "platform/instance/InstanceListener.h"

#include "platform/instance/InstanceSocket.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

namespace {

// A peer that connects and then says nothing must not hold the GUI thread for long.
constexpr int kRequestTimeoutMs = 500;
constexpr int kBacklog = 8;

// The listener that the thread timer serves; there is one per process.
InstanceListener* serving = nullptr;

bool IsSameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof(peer) && peer.uid == getuid();
}

int MakeListeningSocket(const std::string& path) {
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    // The caller holds the instance mutex, so a socket left at the path is a crashed
    // instance's.
    unlink(path.c_str());
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(fd, kBacklog) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::unique_ptr<InstanceListener> InstanceListener::Listen(std::u16string_view name,
                                                           std::u16string_view windowClass,
                                                           std::initializer_list<UINT> messages) {
    std::optional<std::string> path = SocketPath(name);
    if (!path || serving != nullptr) {
        return nullptr;
    }
    int fd = MakeListeningSocket(*path);
    if (fd < 0) {
        return nullptr;
    }
    std::unique_ptr<InstanceListener> listener(
        new InstanceListener(fd, *path, std::u16string(windowClass), std::vector<UINT>(messages)));
    serving = listener.get();
    listener->timer_ = SetTimer(nullptr, 0, kServePeriod, &InstanceListener::OnServeTimer);
    return listener;
}

InstanceListener::InstanceListener(int socket, std::string path, std::u16string windowClass,
                                   std::vector<UINT> messages)
    : socket_(socket), path_(std::move(path)), windowClass_(std::move(windowClass)),
      messages_(std::move(messages)) {}

InstanceListener::~InstanceListener() {
    if (timer_ != 0) {
        KillTimer(nullptr, timer_);
    }
    serving = nullptr;
    close(socket_);
    unlink(path_.c_str());
}

void CALLBACK InstanceListener::OnServeTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (serving != nullptr) {
        serving->ServeWaiting();
    }
}

void InstanceListener::ServeWaiting() {
    for (;;) {
        int connection = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR) {
                continue;
            }
            return;
        }
        if (IsSameUser(connection)) {
            Answer(connection);
        }
        close(connection);
    }
}

bool InstanceListener::WaitForRequest(DWORD timeoutMs) const {
    pollfd waiting{socket_, POLLIN, 0};
    return poll(&waiting, 1, static_cast<int>(timeoutMs)) > 0;
}

void InstanceListener::Answer(int connection) {
    Request request{};
    if (!ReadFully(connection, &request, sizeof(request), kRequestTimeoutMs) ||
        request.magic != kRequestMagic ||
        std::find(messages_.begin(), messages_.end(), request.message) == messages_.end()) {
        return;
    }
    instance::Answer answer{kAnswerMagic, Deliver(request.message)};
    WriteFully(connection, &answer, sizeof(answer));
}

LRESULT InstanceListener::Deliver(UINT message) const {
    HWND window = FindWindowW(windowClass_.c_str(), nullptr);
    if (window == nullptr) {
        return 0;
    }
    SetForegroundWindow(window);
    return SendMessageW(window, message, 0, 0);
}

} // namespace platform::instance
