/*
 * Each direction goes through single code points: a decoding step reads one from the input and
 * refuses malformed text, and an append helper writes it in the other encoding. The first bad
 * sequence ends the conversion with nothing, so no partial text is returned.
 */
#include "platform/files/Utf8.h"

namespace platform::files {

namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
        return;
    }
    // The number of bytes after the lead byte. U+20AC needs 2: the lead is 0xE0 | 0x2 = 0xE2,
    // followed by 0x82 and 0xAC.
    int continuation = c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    static constexpr unsigned char lead[] = {0, 0xC0, 0xE0, 0xF0};
    out.push_back(static_cast<char>(lead[continuation] | (c >> (6 * continuation))));
    for (int shift = 6 * (continuation - 1); shift >= 0; shift -= 6) {
        out.push_back(static_cast<char>(0x80 | ((c >> shift) & 0x3F)));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
        return;
    }
    // The remaining 20 bits are split in two halves of 10: U+1F600 leaves 0xF600, which gives
    // 0xD83D and 0xDE00.
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
}

// The code point that starts at text[i], advancing i; nothing for a malformed sequence
// (bad lead or continuation byte, overlong form, surrogate, beyond U+10FFFF).
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& i) {
    // Needs i to be inside the text, which the loop in FromUtf8 ensures.
    auto byte = static_cast<unsigned char>(text[i++]);
    if (byte < 0x80) {
        return byte;
    }
    int continuation = (byte & 0xE0) == 0xC0   ? 1
                       : (byte & 0xF0) == 0xE0 ? 2
                       : (byte & 0xF8) == 0xF0 ? 3
                                               : 0;
    // i is already past the lead byte, so this also refuses a sequence cut off by the end of the
    // text.
    if (continuation == 0 || i + continuation > text.size()) {
        return std::nullopt;
    }
    // Keeps the value bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 1, 2 or 3
    // continuation bytes.
    char32_t c = byte & (0x3F >> continuation);
    for (int k = 0; k < continuation; ++k) {
        auto next = static_cast<unsigned char>(text[i++]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // The least code point that needs each length. The bytes C0 80 decode to 0, below 0x80, and
    // are refused as overlong.
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[continuation] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    return c;
}

} // namespace

std::optional<std::string> ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The reverse of the split in AppendUtf16; ++i consumes the low half, so the loop does
            // not meet it alone.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            return std::nullopt;
        }
        AppendUtf8(out, unit);
    }
    return out;
}

std::optional<std::u16string> FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = DecodeUtf8(text, i);
        if (!c) {
            return std::nullopt;
        }
        AppendUtf16(out, *c);
    }
    return out;
}

} // namespace platform::files
