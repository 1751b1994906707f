/*
 * Combines rows of pattern, source and destination pixels under a raster operation code.
 * ApplyRopSpan picks a direct loop or block copy for the common codes and hands the others to
 * ApplyRop pixel by pixel, which evaluates the code as a truth table. Both write into the
 * destination row in place, and computed results are cut to the 24 colour bits.
 */
#include "platform/gdi/RasterOp.h"

#include <algorithm>
#include <cstring>

namespace platform::gdi {

namespace {

constexpr std::uint32_t kColourBits = 0xFFFFFF;

template <class Combine> void ForEachPixel(const RopSpan& span, Combine combine) {
    for (int i = 0; i < span.count; ++i) {
        // An operand the code does not need may be null and reads as 0, which cannot change the
        // result.
        const std::uint32_t p = span.pattern != nullptr ? span.pattern[i] : 0;
        const std::uint32_t s = span.source != nullptr ? span.source[i] : 0;
        span.destination[i] = combine(p, s, span.destination[i]) & kColourBits;
    }
}

} // namespace

std::uint32_t ApplyRop(std::uint8_t code, std::uint32_t pattern, std::uint32_t source,
                       std::uint32_t destination) {
    // Each set bit of the code names one combination of P, S and D (bit 7: all set, bit 0:
    // none set); the result holds every pixel bit whose combination is named.
    std::uint32_t result = 0;
    // For 0x88 bits 3 and 7 are set: minterm 3 adds ~P & S & D, minterm 7 adds P & S & D, and
    // together they give S & D whatever P is.
    for (int minterm = 0; minterm < 8; ++minterm) {
        if ((code & (1 << minterm)) == 0) {
            continue;
        }
        const std::uint32_t p = (minterm & 4) != 0 ? pattern : ~pattern;
        const std::uint32_t s = (minterm & 2) != 0 ? source : ~source;
        const std::uint32_t d = (minterm & 1) != 0 ? destination : ~destination;
        result |= p & s & d;
    }
    // The complements above set the top byte, which is no part of the colour.
    return result & kColourBits;
}

void ApplyRopSpan(std::uint8_t code, const RopSpan& span) {
    using P = std::uint32_t;
    switch (code) {
    case 0xCC: // SRCCOPY
        // Source and destination may overlap, as when a row is shifted within one surface, so this
        // is memmove; the pattern copy below needs separate memory. Both copy pixels whole,
        // without the colour mask.
        std::memmove(span.destination, span.source, sizeof(P) * span.count);
        break;
    case 0xF0: // PATCOPY
        std::memcpy(span.destination, span.pattern, sizeof(P) * span.count);
        break;
    case 0x00: // BLACKNESS
        std::fill_n(span.destination, span.count, P{0});
        break;
    case 0xFF: // WHITENESS
        std::fill_n(span.destination, span.count, kColourBits);
        break;
    case 0x88: // SRCAND
        ForEachPixel(span, [](P, P s, P d) { return s & d; });
        break;
    case 0xEE: // SRCPAINT
        ForEachPixel(span, [](P, P s, P d) { return s | d; });
        break;
    case 0x66: // SRCINVERT
        ForEachPixel(span, [](P, P s, P d) { return s ^ d; });
        break;
    case 0x44: // SRCERASE
        ForEachPixel(span, [](P, P s, P d) { return s & ~d; });
        break;
    case 0x22: // D & ~S
        ForEachPixel(span, [](P, P s, P d) { return d & ~s; });
        break;
    case 0x33: // NOTSRCCOPY
        ForEachPixel(span, [](P, P s, P) { return ~s; });
        break;
    case 0x55: // DSTINVERT
        ForEachPixel(span, [](P, P, P d) { return ~d; });
        break;
    case 0x5A: // PATINVERT
        ForEachPixel(span, [](P p, P, P d) { return p ^ d; });
        break;
    case 0xC0: // MERGECOPY
        ForEachPixel(span, [](P p, P s, P) { return p & s; });
        break;
    default:
        ForEachPixel(span, [code](P p, P s, P d) { return ApplyRop(code, p, s, d); });
        break;
    }
}

} // namespace platform::gdi
