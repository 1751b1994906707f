// What both sides of the hand-over share: the socket's path and the records they exchange.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::instance {

// "<private runtime folder>/<name in UTF-8>.sock", or nothing when the folder is unsafe or
// the path does not fit a socket address.
std::optional<std::string> SocketPath(std::u16string_view name);

struct Request {
    std::uint32_t magic;
    std::uint32_t message;
};

struct Answer {
    std::uint32_t magic;
    std::int64_t result;
};

inline constexpr std::uint32_t kRequestMagic = 0x50434C52; // "PCLR"
inline constexpr std::uint32_t kAnswerMagic = 0x50434C41;  // "PCLA"
// The listener has as many connections waiting as it takes: ask again a little later.
inline constexpr std::uint32_t kBusyMagic = 0x50434C42; // "PCLB"

// Reads or writes exactly size bytes, reading waits at most timeoutMs for each part; false
// on failure, timeout or end of stream. The second instance's side: the listener never
// waits on a peer.
bool ReadFully(int fd, void* data, std::size_t size, int timeoutMs);
bool WriteFully(int fd, const void* data, std::size_t size);

} // namespace platform::instance
