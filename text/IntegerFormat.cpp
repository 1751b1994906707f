// Sections: the format specifier; the decimal digit string and its rounding; the fixed form
// and the patterns; one function per specifier letter; the entry point.
#include "text/IntegerFormat.h"

#include "runtime/Throw.h"
#include "text/FormatError.h"
#include "text/NumberFormatInfo.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// ---- The format specifier

struct Specifier {
    // Parsing leaves the letter unchecked beyond being an ASCII letter; FormatInteger decides
    // which letters exist.
    WCHAR letter;  // as written, so that its case can choose the output's case
    INT precision; // -1 when absent
};

bool IsAsciiLetter(WCHAR c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

WCHAR UpperLetter(WCHAR c) {
    return c >= u'a' && c <= u'z' ? static_cast<WCHAR>(c - u'a' + u'A') : c;
}

// Digits are read while the precision stays below 10, so at most two digits are accepted.
Specifier ParseSpecifier(const String& format) {
    // An empty format means G without a precision, which prints all the digits.
    if (format.IsEmpty()) {
        return {u'G', -1};
    }
    const WCHAR* text = format.GetBuffer();
    if (!IsAsciiLetter(text[0])) {
        ThrowFormatError();
    }
    INT i = 1;
    INT precision = 0;
    // "D12" gives 12. "D123" stops at 12 with the 3 still unread, so the length check below
    // rejects it. Leading zeros leave the precision at 0 and so do not end the loop: "D005" gives
    // 5.
    while (i < format.Length() && text[i] >= u'0' && text[i] <= u'9' && precision < 10) {
        precision = precision * 10 + (text[i] - u'0');
        ++i;
    }
    if (i != format.Length()) {
        ThrowFormatError();
    }
    // Only a lone letter counts as having no precision. "F0" returns 0, an explicit wish for no
    // decimals, while "F" returns -1 and lets DecimalsOr choose.
    return {text[0], format.Length() == 1 ? -1 : precision};
}

// ---- The decimal digit string: significant digits without leading zeros

struct DigitString {
    // Kept apart from count so that digits can be dropped without changing the size of the number:
    // 1200 cut to "12" still has scale 4, and Digit supplies the two zeros.
    INT scale = 0; // digits before the decimal point
    std::array<WCHAR, 12> digits{};
    INT count = 0;

    // The remainders arrive lowest digit first, hence the reversal. A 32-bit magnitude has at most
    // 10 digits, so 12 places are enough. Zero never enters the loop and leaves count and scale at
    // 0, a case the callers handle themselves.
    explicit DigitString(ULONG magnitude) {
        std::array<WCHAR, 12> reversed{};
        for (; magnitude != 0; magnitude /= 10) {
            reversed[count++] = static_cast<WCHAR>(u'0' + magnitude % 10);
        }
        std::reverse_copy(reversed.begin(), reversed.begin() + count, digits.begin());
        scale = count;
    }

    // Positions past count read as '0', which lets callers ask for more digits than are stored,
    // such as decimals or places lost in rounding.
    WCHAR Digit(INT i) const { return i < count ? digits[i] : u'0'; }

    // Keeps n digits, rounding half up; a carry out of the first digit gives "1" one scale
    // higher. Without a carry, trailing zeros go (never the first digit).
    void Round(INT n) {
        // Rounding 1996 to 3 digits drops the 6 and then both nines, and raises the 1, giving "2"
        // at scale 4, which is 2000. Rounding 999 to 2 digits uses up every nine, so the result is
        // "1" at scale 4, which is 1000.
        if (count > n && digits[n] >= u'5') {
            count = n;
            while (count > 0 && digits[count - 1] == u'9') {
                --count;
            }
            if (count == 0) {
                digits[0] = u'1';
                count = 1;
                ++scale;
            } else {
                ++digits[count - 1];
            }
            return;
        }
        count = std::min(count, n);
        while (count > 1 && digits[count - 1] == u'0') {
            --count;
        }
    }
};

// The range is half open, from inclusive to exclusive; an empty or reversed range gives an empty
// string.
String Digits(const DigitString& number, INT from, INT to) {
    String text;
    for (INT i = from; i < to; ++i) {
        text += number.Digit(i);
    }
    return text;
}

// A zero has no digits in DigitString, so its "0" is supplied here before padding: 0 with 3 digits
// gives "000", 42 gives "042".
String DecimalText(ULONG value, INT minimumDigits) {
    DigitString number(value);
    String digits = number.count == 0 ? String(u"0") : Digits(number, 0, number.count);
    return digits.PadLeft(minimumDigits, u'0');
}

// ---- The fixed form and the patterns

struct Separators {
    // F leaves group and groupSizes empty; N, C and P each fill them from their own settings.
    String group;
    Array<LONG> groupSizes;
    String decimal;
};

// The integer digits with group separators counted from the decimal point leftwards; the
// last group size repeats unless it is 0.
String GroupedInteger(const DigitString& number, const Separators& separators) {
    // Scale 0 means there are no integer digits, and a single "0" stands in for them.
    String integer = number.scale <= 0 ? String(u"0") : Digits(number, 0, number.scale);
    const Array<LONG>& sizes = separators.groupSizes;
    if (sizes.IsEmpty()) {
        return integer;
    }
    String grouped;
    INT end = integer.Length();
    INT sizeIndex = 0;
    while (end > 0) {
        LONG size = sizes[sizeIndex];
        // A size of 0 puts all the remaining digits in one run. The test size >= end also prevents
        // a leading separator: "123" with size 3 stays "123".
        if (size <= 0 || size >= end) {
            return String::Concat(integer.SubString(0, end), grouped);
        }
        // Built from the right. With sizes [3], 1234567 becomes ",567", then ",234,567", and the
        // return above adds the "1". With [3, 0] the second step meets the 0 and gives "1234,567".
        grouped = String::Concat(separators.group, integer.SubString(end - size, size), grouped);
        end -= size;
        // The index stops at the last entry, which is what makes that size repeat.
        if (sizeIndex + 1 < sizes.Length()) {
            ++sizeIndex;
        }
    }
    return grouped;
}

// The callers pass unrounded integers, whose digits end at or before scale, so the decimals are
// zeros from Digit: 1234 with 2 decimals takes positions 4 and 5 and ends in "00".
String FixedForm(const DigitString& number, INT decimals, const Separators& separators) {
    String text = GroupedInteger(number, separators);
    if (decimals > 0) {
        text = String::Concat(text, separators.decimal,
                              Digits(number, number.scale, number.scale + decimals));
    }
    return text;
}

// 'n' stands for the number, '$' for the currency symbol, '%' for the percent symbol and
// '-' for the negative sign; any other character is copied.
String ApplyPattern(const WCHAR* pattern, const String& number, INumberFormatInfo* info) {
    // The number is inserted whole and not scanned again, so symbols inside it are never taken for
    // placeholders.
    String text;
    for (const WCHAR* c = pattern; *c != 0; ++c) {
        switch (*c) {
        case u'n':
            text += number;
            break;
        case u'$':
            text += info->GetCurrencySymbol();
            break;
        case u'%':
            text += info->GetPercentSymbol();
            break;
        case u'-':
            text += info->GetNegativeSign();
            break;
        default:
            text += *c;
        }
    }
    return text;
}

// The table size comes from the array itself, so adding a pattern widens the accepted range. An
// index outside the table, which the setters of NumberFormatInfo let through, falls back to the
// first pattern.
template <std::size_t N> const WCHAR* PatternAt(const WCHAR* const (&table)[N], LONG index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : table[0];
}

// The position in each table is the pattern number that the info object returns, so entries must
// not be reordered. The number and currency tables follow the Windows numbering of
// LOCALE_INEGNUMBER, LOCALE_ICURRENCY and LOCALE_INEGCURR: negative number pattern 1 is "-n".
const WCHAR* const numberNegative[] = {u"(n)", u"-n", u"- n", u"n-", u"n -"};
const WCHAR* const currencyPositive[] = {u"$n", u"n$", u"$ n", u"n $"};
const WCHAR* const currencyNegative[] = {u"($n)", u"-$n",  u"$-n",   u"$n-",  u"(n$)", u"-n$",
                                         u"n-$",  u"n$-",  u"-n $",  u"-$ n", u"n $-", u"$ n-",
                                         u"$ -n", u"n- $", u"($ n)", u"(n $)"};
const WCHAR* const percentPositive[] = {u"n %", u"n%", u"%n"};
const WCHAR* const percentNegative[] = {u"-n %", u"-n%", u"-%n"};

// ---- The specifier letters

struct Number {
    // For -1 the fields are true, 1 and 0xFFFFFFFF. The unsigned magnitude can also hold
    // 2147483648, the absolute value of the lowest LONG.
    bool negative;
    ULONG magnitude;
    ULONG bits;
};

String SignOf(const Number& value, INumberFormatInfo* info) {
    return value.negative ? info->GetNegativeSign() : String();
}

// The precision counts digits only, so the sign comes on top: -42 with D5 gives the negative sign
// followed by "00042".
String FormatD(const Number& value, INT precision, INumberFormatInfo* info) {
    return SignOf(value, info) + DecimalText(value.magnitude, precision < 0 ? 1 : precision);
}

String FormatX(const Number& value, INT precision, bool upper) {
    const WCHAR* hex = upper ? u"0123456789ABCDEF" : u"0123456789abcdef";
    String digits;
    ULONG bits = value.bits;
    // The body runs once even for 0, which gives "0". The shift is unsigned and brings in zeros,
    // so the loop ends after at most 8 digits, also for negative values.
    do {
        digits = hex[bits & 0xF] + digits;
        bits >>= 4;
    } while (bits != 0);
    return digits.PadLeft(precision, u'0');
}

// The caller chooses the sign text, since E shows a positive sign and G does not; the digits are
// padded from the absolute value.
String Exponent(WCHAR letter, const String& sign, INT exponent, INT minimumDigits) {
    return String::Concat(
        String(letter), sign,
        DecimalText(static_cast<ULONG>(exponent < 0 ? -exponent : exponent), minimumDigits));
}

String FormatG(const Number& value, INT precision, bool upper, INumberFormatInfo* info) {
    // Ten digits hold any 32-bit magnitude, so G without a precision, or with G0, never rounds.
    INT digitsWanted = precision <= 0 ? 10 : precision;
    DigitString number(value.magnitude);
    number.Round(digitsWanted);
    // Must follow the rounding, since a carry raises scale: 99 with G1 becomes "1" at scale 3, so
    // the exponent is 2 and the text "1E2".
    INT exponent = number.scale - 1;
    bool scientific = exponent >= digitsWanted || exponent < -4;
    String text = SignOf(value, info);
    // Scientific form puts one digit before the separator: 12345 with G2 rounds to "12" at scale 5
    // and gives "1.2E4". Otherwise all scale digits are integer digits, and zero, with scale 0,
    // shows as "0".
    INT integerDigits = scientific ? 1 : number.scale;
    text += integerDigits <= 0 ? String(u"0") : Digits(number, 0, integerDigits);
    if (number.count > integerDigits) {
        text += info->GetNumberDecimalSeparator();
        text += Digits(number, integerDigits, number.count);
    }
    if (scientific) {
        String sign = exponent < 0 ? info->GetNegativeSign() : String();
        text += Exponent(upper ? u'E' : u'e', sign, exponent, 1);
    }
    return text;
}

String FormatE(const Number& value, INT precision, bool upper, INumberFormatInfo* info) {
    INT decimals = precision < 0 ? 6 : precision;
    DigitString number(value.magnitude);
    // One digit stands before the separator, hence decimals + 1. The cap of 10 loses nothing, as
    // no magnitude has more digits; further decimals come out as zeros.
    number.Round(std::min(decimals + 1, 10));
    // The value 0 has no digits; it shows as 0 with the exponent 0.
    INT exponent = number.count == 0 ? 0 : number.scale - 1;
    // 12345 with E2 rounds to "123" at scale 5 and gives "1.23E+004" when the signs are the usual
    // ones.
    String text = SignOf(value, info) + number.Digit(0);
    if (decimals > 0) {
        text += info->GetNumberDecimalSeparator();
        text += Digits(number, 1, decimals + 1);
    }
    String sign = exponent < 0 ? info->GetNegativeSign() : info->GetPositiveSign();
    return text + Exponent(upper ? u'E' : u'e', sign, exponent, 3);
}

// Only a negative, that is absent, precision takes the setting; an explicit 0 is kept.
INT DecimalsOr(INT precision, INumberFormatInfo* info) {
    return precision < 0 ? info->GetNumberDecimalDigits() : precision;
}

String FormatF(const Number& value, INT precision, INumberFormatInfo* info) {
    // With no group sizes GroupedInteger returns the digits unseparated.
    Separators separators{String(), Array<LONG>(), info->GetNumberDecimalSeparator()};
    return SignOf(value, info) +
           FixedForm(DigitString(value.magnitude), DecimalsOr(precision, info), separators);
}

String FormatN(const Number& value, INT precision, INumberFormatInfo* info) {
    Separators separators{info->GetNumberGroupSeparator(), info->GetNumberGroupSizes(),
                          info->GetNumberDecimalSeparator()};
    String number =
        FixedForm(DigitString(value.magnitude), DecimalsOr(precision, info), separators);
    // Only negative numbers have a pattern here; the sign must come from it, because the text was
    // built from the magnitude.
    if (!value.negative) {
        return number;
    }
    return ApplyPattern(PatternAt(numberNegative, info->GetNumberNegativePattern()), number, info);
}

String FormatC(const Number& value, INT precision, INumberFormatInfo* info) {
    Separators separators{info->GetCurrencyGroupSeparator(), info->GetCurrencyGroupSizes(),
                          info->GetCurrencyDecimalSeparator()};
    String number =
        FixedForm(DigitString(value.magnitude), DecimalsOr(precision, info), separators);
    // Unlike N, a positive amount needs a pattern too, to place the currency symbol.
    const WCHAR* pattern = value.negative
                               ? PatternAt(currencyNegative, info->GetCurrencyNegativePattern())
                               : PatternAt(currencyPositive, info->GetCurrencyPositivePattern());
    return ApplyPattern(pattern, number, info);
}

String FormatP(const Number& value, INT precision, INumberFormatInfo* info) {
    Separators separators{info->GetPercentGroupSeparator(), info->GetPercentGroupSizes(),
                          info->GetPercentDecimalSeparator()};
    DigitString number(value.magnitude);
    // Moving the scale avoids a multiplication that could overflow: 5 has the digit "5" at scale 3
    // and reads as 500. Zero is left out because scale 2 would turn it into "00".
    if (number.count > 0) {
        number.scale += 2; // times 100
    }
    String text = FixedForm(number, DecimalsOr(precision, info), separators);
    const WCHAR* pattern = value.negative
                               ? PatternAt(percentNegative, info->GetPercentNegativePattern())
                               : PatternAt(percentPositive, info->GetPercentPositivePattern());
    return ApplyPattern(pattern, text, info);
}

// The provider's own answer wins; a missing provider, or one that returns nothing for this IID,
// falls back to the user's locale.
InterfacePtr<INumberFormatInfo> ResolveInfo(IFormatProvider* provider) {
    if (provider != nullptr) {
        InterfacePtr<INumberFormatInfo> info =
            provider->GetFormat(INumberFormatInfo::descriptor.iid);
        if (!info.IsEmpty()) {
            return info;
        }
    }
    return NumberFormatInfo::CurrentInfo();
}

} // namespace

String FormatInteger(bool negative, ULONG magnitude, ULONG bits, const String& format,
                     IFormatProvider* provider) {
    Specifier specifier = ParseSpecifier(format);
    Number value{negative, magnitude, bits};
    INT precision = specifier.precision;
    bool upper = specifier.letter == UpperLetter(specifier.letter);
    WCHAR letter = UpperLetter(specifier.letter);
    // X needs no signs or separators, so it returns before any provider is asked or locale read.
    if (letter == u'X') {
        return FormatX(value, precision, upper);
    }
    // Checked before ResolveInfo so that a bad letter throws without that work. A new letter must
    // be added to this list as well as to the switch, whose default takes whatever is left, now P.
    if (std::u16string_view(u"CDEFGNP").find(letter) == std::u16string_view::npos) {
        ThrowFormatError();
    }
    InterfacePtr<INumberFormatInfo> info = ResolveInfo(provider);
    switch (letter) {
    case u'D':
        return FormatD(value, precision, info);
    case u'G':
        return FormatG(value, precision, upper, info);
    case u'E':
        return FormatE(value, precision, upper, info);
    case u'F':
        return FormatF(value, precision, info);
    case u'N':
        return FormatN(value, precision, info);
    case u'C':
        return FormatC(value, precision, info);
    default:
        return FormatP(value, precision, info);
    }
}
