/*
 * Formats text printf-style into a caller's buffer, which must hold WSPRINTF_BUFFER_MAX units.
 * wvsprintfW copies plain characters and hands each '%' to PutConversion, which reads the
 * directive, takes the argument and writes it padded. The format position is passed by reference,
 * so each helper leaves it just after what it read. All writing goes through Output, which alone
 * enforces the limit.
 */
#include "platform/kernel/WideString.h"

#include <cstdint>

namespace {

// One conversion's flags, width and precision, as read from the format.
struct Directive {
    bool leftAlign = false;
    bool zeroPad = false;
    int width = 0;
    int precision = -1; // -1: none
};

// Collects the output and stops at the buffer's limit, leaving room for the terminator.
class Output {
public:
    explicit Output(char16_t* buffer) : buffer_(buffer) {}

    void Put(char16_t c) {
        // Units past the limit are dropped without an error, so Finish has room for the terminator
        // and returns the length actually written.
        if (length_ < WSPRINTF_BUFFER_MAX - 1) {
            buffer_[length_++] = c;
        }
    }

    void Repeat(char16_t c, int count) {
        for (int i = 0; i < count; ++i) {
            Put(c);
        }
    }

    int Finish() {
        buffer_[length_] = u'\0';
        return length_;
    }

private:
    char16_t* buffer_;
    int length_ = 0;
};

// Stops adding digits once the value reaches the buffer size, which keeps the int from
// overflowing. The second loop skips the remaining digits so that they are not taken for the
// conversion letter. No digits read as 0.
int ReadNumber(const char16_t*& p) {
    int value = 0;
    while (iswdigit(*p) && value < WSPRINTF_BUFFER_MAX) {
        value = value * 10 + (*p++ - u'0');
    }
    while (iswdigit(*p)) {
        ++p;
    }
    return value;
}

// Flags may come in any order and repeat. Leading zeros are taken as flags, so "%08x" means zero
// padding and width 8.
Directive ReadDirective(const char16_t*& p) {
    Directive directive;
    for (;; ++p) {
        if (*p == u'-') {
            directive.leftAlign = true;
        } else if (*p == u'0') {
            directive.zeroPad = true;
        } else {
            break;
        }
    }
    directive.width = ReadNumber(p);
    if (*p == u'.') {
        ++p;
        // A '.' without digits gives precision 0, not -1, so "%.s" writes no text.
        directive.precision = ReadNumber(p);
    }
    return directive;
}

// Writes text of the given length, padded to the width with spaces.
void PutPadded(Output& out, const Directive& directive, const char16_t* text, int length) {
    const int padding = directive.width > length ? directive.width - length : 0;
    if (!directive.leftAlign) {
        out.Repeat(u' ', padding);
    }
    for (int i = 0; i < length; ++i) {
        out.Put(text[i]);
    }
    if (directive.leftAlign) {
        out.Repeat(u' ', padding);
    }
}

// Writes a number: its sign, zeros up to the width when asked (never when left aligned), digits.
void PutNumber(Output& out, const Directive& directive, std::uint32_t magnitude, bool negative,
               unsigned base, bool upperCase) {
    const char16_t* digitSet = upperCase ? u"0123456789ABCDEF" : u"0123456789abcdef";
    // Enough for 32 bits: ten digits in base 10, eight in base 16.
    char16_t digits[12];
    int count = 0;
    // Runs at least once so that 0 gives a digit. Digits come out lowest first, which is why they
    // are written from the end.
    do {
        digits[count++] = digitSet[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    const int length = count + (negative ? 1 : 0);
    const int padding = directive.width > length ? directive.width - length : 0;
    const bool zeros = directive.zeroPad && !directive.leftAlign;
    if (!directive.leftAlign && !zeros) {
        out.Repeat(u' ', padding);
    }
    // The minus sign goes after space padding but before zero padding: -5 gives "  -5" with "%4d"
    // and "-005" with "%04d".
    if (negative) {
        out.Put(u'-');
    }
    if (zeros) {
        out.Repeat(u'0', padding);
    }
    while (count > 0) {
        out.Put(digits[--count]);
    }
    if (directive.leftAlign) {
        out.Repeat(u' ', padding);
    }
}

// Precision caps the units taken, and the width then pads what is left: "%5.3s" with "abcdef"
// writes two spaces and "abc".
void PutText(Output& out, const Directive& directive, const char16_t* text) {
    if (text == nullptr) {
        text = u"(null)";
    }
    int length = 0;
    while (text[length] != u'\0' && (directive.precision < 0 || length < directive.precision)) {
        ++length;
    }
    PutPadded(out, directive, text, length);
}

// Formats the conversion at p (just after its '%'); returns false for an unknown one.
bool PutConversion(Output& out, const char16_t*& p, std::va_list& arguments) {
    const Directive directive = ReadDirective(p);
    if (*p == u'l') {
        ++p; // LONG is 32 bits, as int is
    }
    switch (*p) {
    case u'd':
    case u'i': {
        const int value = va_arg(arguments, int);
        // Negating in unsigned arithmetic also covers the lowest int, whose magnitude 2147483648
        // does not fit in an int.
        const auto magnitude =
            static_cast<std::uint32_t>(value < 0 ? 0u - static_cast<unsigned>(value) : value);
        PutNumber(out, directive, magnitude, value < 0, 10, false);
        break;
    }
    case u'u':
        PutNumber(out, directive, va_arg(arguments, unsigned), false, 10, false);
        break;
    case u'x':
    case u'X':
        PutNumber(out, directive, va_arg(arguments, unsigned), false, 16, *p == u'X');
        break;
    case u'c': {
        // A char16_t passed through "..." arrives promoted to int, so it is read as one.
        const auto c = static_cast<char16_t>(va_arg(arguments, int));
        PutPadded(out, directive, &c, 1);
        break;
    }
    case u's':
        PutText(out, directive, va_arg(arguments, const char16_t*));
        break;
    case u'%':
        out.Put(u'%');
        break;
    default:
        // No argument has been taken here, and p stays on the unknown character for wvsprintfW to
        // copy.
        return false;
    }
    ++p;
    return true;
}

} // namespace

int wvsprintfW(LPWSTR buffer, LPCWSTR format, std::va_list arguments) {
    Output out(buffer);
    std::va_list rest;
    // The copy is a true va_list object that can be passed by reference, so each conversion
    // continues where the last one stopped. The parameter itself may have decayed to a pointer.
    va_copy(rest, arguments);
    for (const char16_t* p = format; *p != u'\0';) {
        const char16_t* conversion = p;
        if (*p == u'%') {
            ++p;
            if (PutConversion(out, p, rest)) {
                continue;
            }
            // An unknown conversion is copied as it stands, from its '%' on.
            for (; conversion != p; ++conversion) {
                out.Put(*conversion);
            }
            // The format ended inside a conversion, as in "50%". Stepping on would pass the
            // terminator.
            if (*p == u'\0') {
                break;
            }
        }
        out.Put(*p++);
    }
    va_end(rest);
    return out.Finish();
}

int wsprintfW(LPWSTR buffer, LPCWSTR format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintfW(buffer, format, arguments);
    va_end(arguments);
    return length;
}

int wsprintf(LPWSTR buffer, LPCWSTR format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    const int length = wvsprintfW(buffer, format, arguments);
    va_end(arguments);
    return length;
}
