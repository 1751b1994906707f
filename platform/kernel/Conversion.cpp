/*
 * Converts text between UTF-16 and either UTF-8 or Windows-1252, behind the Windows conversion
 * calls, two C library ones and the platform's own ToUtf8 and FromUtf8. The Windows calls check
 * their arguments, view the source as a range, convert it into a temporary string and let Deliver
 * copy or measure it. UTF-8 passes through one code point at a time, with U+FFFD for whatever
 * cannot be decoded; mbstowcs and wcstombs work on Windows-1252 directly, without the temporary
 * string.
 */
#include "platform/kernel/Conversion.h"

#include "platform/kernel/LastError.h"
#include "platform/kernel/WideString.h"

#include <cstring>
#include <optional>

namespace {

// The characters of Windows-1252 at 0x80-0x9F. The five bytes the code page leaves
// undefined map to the C1 control of the same value, so every byte converts both ways.
constexpr char16_t cp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80-0x9F a byte equals its code point: 0xE9 gives U+00E9, while 0x80 goes through the
// table to U+20AC.
char16_t FromCp1252(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? cp1252High[byte - 0x80] : byte;
}

// The inverse of FromCp1252: U+20AC is found at index 0 and gives 0x80. A control such as U+0080,
// whose byte stands for another character, has no entry and gives nothing.
std::optional<char> ToCp1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (int i = 0; i < 32; ++i) {
        if (cp1252High[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

bool IsSupportedCodePage(UINT codePage) {
    return codePage == CP_ACP || codePage == CP_1252 || codePage == CP_UTF8;
}

// Copies a converted text to the caller's buffer, or reports its size when size is 0.
template <class Unit>
int Deliver(const std::basic_string<Unit>& converted, Unit* destination, int size) {
    const auto length = static_cast<int>(converted.size());
    if (size == 0) {
        return length;
    }
    // A short buffer is left untouched rather than filled in part. The length counts a closing
    // zero only if the source range had one.
    if (length > size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(destination, converted.data(), converted.size() * sizeof(Unit));
    return length;
}

// The checks both directions share; false with the last error set when the call is bad.
bool CheckArguments(UINT codePage, DWORD flags, const void* source, int sourceLength,
                    const void* destination, int destinationSize) {
    // A source length of -1 means zero-terminated; 0 is an error, not an empty text.
    if (!IsSupportedCodePage(codePage) || source == nullptr || sourceLength == 0 ||
        sourceLength < -1 || destinationSize < 0 ||
        (destinationSize > 0 && destination == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (flags != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    return true;
}

// The lead byte carries the length mark and the top bits, each later byte six more: U+20AC becomes
// E2 82 AC.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        // The 20 bits left after the subtraction are split in two halves: U+1F600 leaves 0xF600,
        // which gives D83D DE00.
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 | (c >> 10));
        out += static_cast<char16_t>(0xDC00 | (c & 0x3FF));
    }
}

constexpr char32_t replacement = 0xFFFD;

// Decodes one UTF-8 sequence at text[i] and moves i past it; a malformed, overlong or
// surrogate sequence gives U+FFFD and moves past its first byte only.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
        return lead;
    }
    // Bytes 0x80-0xBF only continue a sequence, so one in the lead position gets -1.
    const int trailing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    // A lead above 0xF4 would pass U+10FFFF. The length test also keeps the loop below within the
    // text when a sequence is cut off at the end.
    if (trailing < 0 || lead > 0xF4 || i + trailing > text.size()) {
        return replacement;
    }
    // The mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three trailing bytes.
    char32_t c = lead & (0x3F >> trailing);
    for (int k = 0; k < trailing; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return replacement;
        }
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by the trailing count, the smallest value that needs that length. C0 80 decodes to
    // 0, below 0x80, so it is refused as overlong; 80 is then read as a lead of its own, making
    // two U+FFFD in all.
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    if (c < smallest[trailing] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return replacement;
    }
    // Only a valid sequence moves i past its trailing bytes; after a failure they are decoded
    // afresh, so a good character following a broken lead is kept.
    i += trailing;
    return c;
}

// Decodes one UTF-16 character at text[i] and moves i past it; a lone surrogate is U+FFFD.
char32_t DecodeUtf16(std::u16string_view text, std::size_t& i) {
    const char16_t unit = text[i++];
    if (unit >= 0xD800 && unit <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 &&
        text[i] <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
        return 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (text[i++] - 0xDC00);
    }
    return (unit >= 0xD800 && unit <= 0xDFFF) ? replacement : unit;
}

// Works unit by unit, so a surrogate pair yields two default characters. usedDefault is only ever
// raised here; the caller must start it at false.
std::string ToCp1252Text(std::u16string_view text, char defaultChar, bool& usedDefault) {
    std::string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        const std::optional<char> byte = ToCp1252(c);
        usedDefault = usedDefault || !byte;
        out += byte.value_or(defaultChar);
    }
    return out;
}

std::u16string FromCp1252Text(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char byte : text) {
        out += FromCp1252(static_cast<unsigned char>(byte));
    }
    return out;
}

// With a negative length the closing zero becomes part of the range, so it is converted and
// counted as well; with an explicit length the result is terminated only if the source range was.
std::u16string_view SourceView(LPCWSTR source, int length) {
    return length < 0 ? std::u16string_view(source, wcslen(source) + 1)
                      : std::u16string_view(source, static_cast<std::size_t>(length));
}

std::string_view SourceView(LPCSTR source, int length) {
    return length < 0 ? std::string_view(source, std::strlen(source) + 1)
                      : std::string_view(source, static_cast<std::size_t>(length));
}

} // namespace

namespace platform::kernel {

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        AppendUtf8(out, DecodeUtf16(text, i));
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        AppendUtf16(out, DecodeUtf8(text, i));
    }
    return out;
}

} // namespace platform::kernel

int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceLength,
                        LPSTR destination, int destinationSize, LPCSTR defaultChar,
                        BOOL* usedDefaultChar) {
    if (!CheckArguments(codePage, flags, source, sourceLength, destination, destinationSize)) {
        return 0;
    }
    const std::u16string_view text = SourceView(source, sourceLength);
    if (codePage == CP_UTF8) {
        // UTF-8 can express every character, so a default character has no meaning there and
        // asking for one is an error, as on Windows.
        if (defaultChar != nullptr || usedDefaultChar != nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        return Deliver(platform::kernel::ToUtf8(text), destination, destinationSize);
    }
    bool usedDefault = false;
    const std::string converted =
        ToCp1252Text(text, defaultChar != nullptr ? *defaultChar : '?', usedDefault);
    // Written before Deliver, so the flag is also valid for a size query or when the buffer turns
    // out too small.
    if (usedDefaultChar != nullptr) {
        *usedDefaultChar = usedDefault ? TRUE : FALSE;
    }
    return Deliver(converted, destination, destinationSize);
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceLength,
                        LPWSTR destination, int destinationSize) {
    if (!CheckArguments(codePage, flags, source, sourceLength, destination, destinationSize)) {
        return 0;
    }
    const std::string_view text = SourceView(source, sourceLength);
    const std::u16string converted =
        codePage == CP_UTF8 ? platform::kernel::FromUtf8(text) : FromCp1252Text(text);
    return Deliver(converted, destination, destinationSize);
}

std::size_t mbstowcs(char16_t* destination, const char* source, std::size_t count) {
    const std::size_t length = std::strlen(source);
    // A null destination only asks for the length; count plays no part. One byte always becomes
    // one unit, so the source's length is the answer.
    if (destination == nullptr) {
        return length;
    }
    std::size_t i = 0;
    for (; i < length && i < count; ++i) {
        destination[i] = FromCp1252(static_cast<unsigned char>(source[i]));
    }
    // The zero is written only if room is left: with count equal to the length the result is
    // unterminated. The returned count leaves it out.
    if (i < count) {
        destination[i] = u'\0';
    }
    return i;
}

std::size_t wcstombs(char* destination, const char16_t* source, std::size_t count) {
    std::size_t written = 0;
    for (const char16_t* p = source; *p != u'\0'; ++p) {
        const std::optional<char> byte = ToCp1252(*p);
        // Tested before the room check and also when only measuring, so an unconvertible character
        // just past a full buffer still makes the call fail. Units written before it stay in the
        // destination.
        if (!byte) {
            return static_cast<std::size_t>(-1);
        }
        if (destination != nullptr) {
            if (written == count) {
                return written;
            }
            destination[written] = *byte;
        }
        ++written;
    }
    // As in mbstowcs, a result that fills the buffer exactly gets no closing zero.
    if (destination != nullptr && written < count) {
        destination[written] = '\0';
    }
    return written;
}
