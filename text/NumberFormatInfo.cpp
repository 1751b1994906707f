/*
 * Loads the number, percent and currency settings of one Windows locale into an object that the
 * integer formatter then queries. The constructor fills the fields through ReadText, ReadNumber
 * and ReadGroupSizes, which all end in GetLocaleInfoW with the stored locale. Group sizes are also
 * translated from the system's "3;0" notation into the array form that the grouping code walks.
 * Settings not read from the locale keep the defaults given in the class.
 */
#include "text/NumberFormatInfo.h"

#include "platform/kernel/Locale.h"
#include "runtime/TypeRegistry.h"

#include <vector>

PACELOT_DEFINE_CLASS(NumberFormatInfo, Object, "B7943F63-64F1-4B3E-9233-0587AE65D3D4",
                     INumberFormatInfo, IFormatProvider)

NumberFormatInfo::NumberFormatInfo(LCID locale)
    : locale_(locale), negativeSign_(ReadText(LOCALE_SNEGATIVESIGN, 5)),
      positiveSign_(ReadText(LOCALE_SPOSITIVESIGN, 5)),
      numberDecimalSeparator_(ReadText(LOCALE_SDECIMAL, 4)),
      numberDecimalDigits_(ReadNumber(LOCALE_IDIGITS, 2)),
      numberGroupSeparator_(ReadText(LOCALE_STHOUSAND, 4)),
      numberGroupSizes_(ReadGroupSizes(LOCALE_SGROUPING)),
      numberNegativePattern_(ReadNumber(LOCALE_INEGNUMBER, 2)),
      percentDecimalDigits_(ReadNumber(LOCALE_IDIGITS, 2)),
      percentDecimalSeparator_(ReadText(LOCALE_SDECIMAL, 4)),
      percentGroupSeparator_(ReadText(LOCALE_STHOUSAND, 4)),
      percentGroupSizes_(ReadGroupSizes(LOCALE_SGROUPING)),
      currencyDecimalDigits_(ReadNumber(LOCALE_ICURRDIGITS, 3)),
      currencyDecimalSeparator_(ReadText(LOCALE_SMONDECIMALSEP, 4)),
      currencyGroupSeparator_(ReadText(LOCALE_SMONTHOUSANDSEP, 4)),
      currencyGroupSizes_(ReadGroupSizes(LOCALE_SMONGROUPING)),
      currencyNegativePattern_(ReadNumber(LOCALE_INEGCURR, 3)),
      currencyPositivePattern_(ReadNumber(LOCALE_ICURRENCY, 2)),
      currencySymbol_(ReadText(LOCALE_SCURRENCY, 6)) {
    // A locale may leave this blank to mean a plus, while the E format writes the sign before its
    // exponent.
    if (positiveSign_.IsEmpty()) {
        positiveSign_ = u"+";
    }
}

InterfacePtr<NumberFormatInfo> NumberFormatInfo::CurrentInfo() {
    return MakeObject<NumberFormatInfo>(LOCALE_USER_DEFAULT);
}

InterfacePtr<IObject> NumberFormatInfo::GetFormat(REFIID iid) {
    if (GuidsEqual(iid, INumberFormatInfo::descriptor.iid)) {
        return InterfacePtr<INumberFormatInfo>(this);
    }
    return {};
}

// A request that fails leaves the text empty.
String NumberFormatInfo::ReadText(LCTYPE item, INT size) const {
    // The size counts the terminating 0, and a text that does not fit makes the call fail instead
    // of being cut.
    std::vector<WCHAR> buffer(static_cast<std::size_t>(size));
    if (GetLocaleInfoW(locale_, item, buffer.data(), size) <= 0) {
        return String();
    }
    return String(buffer.data());
}

// The size again includes the terminator, so 2 admits a one-digit setting and 3 a two-digit one.
LONG NumberFormatInfo::ReadNumber(LCTYPE item, INT size) const {
    return ReadText(item, size).ToInt32();
}

Array<LONG> NumberFormatInfo::ReadGroupSizes(LCTYPE item) const {
    // A zero size asks only for the length needed, terminator included, because grouping texts
    // vary in length.
    int needed = GetLocaleInfoW(locale_, item, nullptr, 0);
    return ParseGroupSizes(needed > 0 ? ReadText(item, needed) : String());
}

Array<LONG> NumberFormatInfo::ParseGroupSizes(const String& grouping) {
    Array<WCHAR> separator(1);
    separator[0] = u';';
    Array<String> pieces = grouping.Split(separator);
    INT last = pieces.Length() - 1;
    // The system marks repetition by a final 0, the array by its absence. So "3;0" drops the 0 and
    // gives [3], and "0" alone gives an empty array, meaning no grouping.
    bool repeats = pieces[last].ToInt32() == 0;
    Array<LONG> sizes(repeats ? last : last + 2);
    for (INT i = 0; i < last; ++i) {
        sizes[i] = pieces[i].ToInt32();
    }
    // The added 0 makes GroupedInteger stop after the listed groups: "3" turns 1234567 into
    // "1234,567".
    if (!repeats) {
        sizes[last] = pieces[last].ToInt32();
        sizes[last + 1] = 0;
    }
    return sizes;
}
