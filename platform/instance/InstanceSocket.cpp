/*
 * Builds the address at which two instances meet and moves fixed-size records over a connected
 * socket. SocketPath turns an instance name into a file path in the private runtime folder;
 * ReadFully and WriteFully then loop over partial transfers until a whole record has passed or the
 * connection fails.
 */
#include "platform/instance/InstanceSocket.h"

#include "platform/kernel/Conversion.h"
#include "platform/kernel/RuntimeFolder.h"

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform::instance {

std::optional<std::string> SocketPath(std::u16string_view name) {
    // A name that could climb out of the folder is no instance name.
    if (name.empty() || name.find(u'/') != std::u16string_view::npos || name == u"." ||
        name == u"..") {
        return std::nullopt;
    }
    std::optional<std::string> folder = kernel::PrivateRuntimeFolder();
    if (!folder) {
        return std::nullopt;
    }
    std::string path = *folder + "/" + kernel::ToUtf8(name) + ".sock";
    // Equality is refused too, because callers copy size() + 1 bytes, the closing zero included,
    // into sun_path.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    return path;
}

bool ReadFully(int fd, void* data, std::size_t size, int timeoutMs) {
    auto* bytes = static_cast<char*>(data);
    while (size > 0) {
        pollfd waiting{fd, POLLIN, 0};
        if (poll(&waiting, 1, timeoutMs) <= 0) {
            return false;
        }
        ssize_t got = recv(fd, bytes, size, MSG_DONTWAIT);
        // Readiness reported by poll may be gone by the time of recv, so the loop polls again
        // instead of blocking.
        if (got < 0 && (errno == EAGAIN || errno == EINTR)) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
    return true;
}

bool WriteFully(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // Without MSG_NOSIGNAL, a peer that has closed would end the process with SIGPIPE instead
        // of failing the send.
        ssize_t sent = send(fd, bytes, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace platform::instance
