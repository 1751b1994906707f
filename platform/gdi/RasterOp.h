// Raster operations: how pattern (P), source (S) and destination (D) pixels combine. The
// code is the truth table over P = 0xF0, S = 0xCC, D = 0xAA, so SRCCOPY is 0xCC and
// SRCAND (S & D) is 0x88; every one of the 256 codes works, the common ones quickly.
#pragma once

#include "platform/WinTypes.h"

#include <cstdint>

namespace platform::gdi {

constexpr std::uint8_t RopCode(DWORD rop) {
    return static_cast<std::uint8_t>((rop >> 16) & 0xFF);
}
constexpr bool RopNeedsPattern(std::uint8_t code) {
    return ((code >> 4) & 0x0F) != (code & 0x0F);
}
constexpr bool RopNeedsSource(std::uint8_t code) {
    return ((code >> 2) & 0x33) != (code & 0x33);
}

// One row of work: destination pixels, and source and pattern pixels where the code
// needs them (nullptr otherwise).
struct RopSpan {
    std::uint32_t* destination;
    const std::uint32_t* source;
    const std::uint32_t* pattern;
    int count;
};

std::uint32_t ApplyRop(std::uint8_t code, std::uint32_t pattern, std::uint32_t source,
                       std::uint32_t destination);
void ApplyRopSpan(std::uint8_t code, const RopSpan& span);

} // namespace platform::gdi
