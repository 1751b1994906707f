// The separators, signs, group sizes and patterns of number formatting, read from the
// system locale when the object is built.
#pragma once

#include "runtime/Object.h"
#include "text/FormatInterfaces.h"

// Holds the settings and is also the provider that hands them out, so an instance can be passed
// directly wherever an IFormatProvider is expected. The setters store values unchecked and change
// only this object; the code that formats has to cope with odd values.
class NumberFormatInfo : public Object,
                         public virtual INumberFormatInfo,
                         public virtual IFormatProvider {
    PACELOT_OBJECT(NumberFormatInfo)
public:
    // Every locale read happens here, so later changes to the system settings do not reach an
    // existing object.
    explicit NumberFormatInfo(LCID locale);

    // A new object for the user's default locale, read afresh at every call.
    static InterfacePtr<NumberFormatInfo> CurrentInfo();
    // "3;2;0" gives [3, 2]; "3" gives [3, 0]: a final 0 means the group before it repeats.
    static Array<LONG> ParseGroupSizes(const String& grouping);

    // The locale the object was built from; the setters do not alter it, even when the values no
    // longer match that locale.
    LCID GetLocale() const { return locale_; }

    // Its own INumberFormatInfo for that IID, otherwise empty.
    InterfacePtr<IObject> GetFormat(REFIID iid) override;

    // Goes before negative numbers in D, G, E and F, and replaces '-' in the patterns of N, C and
    // P.
    void SetNegativeSign(const String& value) override { negativeSign_ = value; }
    String GetNegativeSign() override { return negativeSign_; }
    // Shown by the E format before its exponent; positive numbers themselves get no sign.
    void SetPositiveSign(const String& value) override { positiveSign_ = value; }
    String GetPositiveSign() override { return positiveSign_; }
    void SetNumberDecimalSeparator(const String& value) override {
        numberDecimalSeparator_ = value;
    }
    String GetNumberDecimalSeparator() override { return numberDecimalSeparator_; }
    // Used when the format gives no precision, as in "N"; "N0" overrides it.
    void SetNumberDecimalDigits(LONG value) override { numberDecimalDigits_ = value; }
    LONG GetNumberDecimalDigits() override { return numberDecimalDigits_; }
    void SetNumberGroupSeparator(const String& value) override { numberGroupSeparator_ = value; }
    String GetNumberGroupSeparator() override { return numberGroupSeparator_; }
    // Sizes count from the decimal separator leftwards, and the last one repeats unless it is 0:
    // [3, 2] groups 123456789 as 12,34,56,789.
    void SetNumberGroupSizes(const Array<LONG>& value) override { numberGroupSizes_ = value; }
    Array<LONG> GetNumberGroupSizes() override { return numberGroupSizes_; }
    // An index into the formatter's pattern table, as are the other pattern settings; a value
    // outside the table selects pattern 0.
    void SetNumberNegativePattern(LONG value) override { numberNegativePattern_ = value; }
    LONG GetNumberNegativePattern() override { return numberNegativePattern_; }
    void SetPercentDecimalDigits(LONG value) override { percentDecimalDigits_ = value; }
    LONG GetPercentDecimalDigits() override { return percentDecimalDigits_; }
    void SetPercentDecimalSeparator(const String& value) override {
        percentDecimalSeparator_ = value;
    }
    String GetPercentDecimalSeparator() override { return percentDecimalSeparator_; }
    void SetPercentGroupSeparator(const String& value) override { percentGroupSeparator_ = value; }
    String GetPercentGroupSeparator() override { return percentGroupSeparator_; }
    void SetPercentGroupSizes(const Array<LONG>& value) override { percentGroupSizes_ = value; }
    Array<LONG> GetPercentGroupSizes() override { return percentGroupSizes_; }
    void SetPercentNegativePattern(LONG value) override { percentNegativePattern_ = value; }
    LONG GetPercentNegativePattern() override { return percentNegativePattern_; }
    void SetPercentPositivePattern(LONG value) override { percentPositivePattern_ = value; }
    LONG GetPercentPositivePattern() override { return percentPositivePattern_; }
    void SetPercentSymbol(const String& value) override { percentSymbol_ = value; }
    String GetPercentSymbol() override { return percentSymbol_; }
    void SetPercentAltSymbol(const String& value) override { percentAltSymbol_ = value; }
    String GetPercentAltSymbol() override { return percentAltSymbol_; }
    void SetCurrencyDecimalDigits(LONG value) override { currencyDecimalDigits_ = value; }
    LONG GetCurrencyDecimalDigits() override { return currencyDecimalDigits_; }
    void SetCurrencyDecimalSeparator(const String& value) override {
        currencyDecimalSeparator_ = value;
    }
    String GetCurrencyDecimalSeparator() override { return currencyDecimalSeparator_; }
    void SetCurrencyGroupSeparator(const String& value) override {
        currencyGroupSeparator_ = value;
    }
    String GetCurrencyGroupSeparator() override { return currencyGroupSeparator_; }
    void SetCurrencyGroupSizes(const Array<LONG>& value) override { currencyGroupSizes_ = value; }
    Array<LONG> GetCurrencyGroupSizes() override { return currencyGroupSizes_; }
    void SetCurrencyNegativePattern(LONG value) override { currencyNegativePattern_ = value; }
    LONG GetCurrencyNegativePattern() override { return currencyNegativePattern_; }
    void SetCurrencyPositivePattern(LONG value) override { currencyPositivePattern_ = value; }
    LONG GetCurrencyPositivePattern() override { return currencyPositivePattern_; }
    void SetCurrencySymbol(const String& value) override { currencySymbol_ = value; }
    String GetCurrencySymbol() override { return currencySymbol_; }

private:
    // The size is in code units and includes the terminating 0.
    String ReadText(LCTYPE item, INT size) const;
    LONG ReadNumber(LCTYPE item, INT size) const;
    // Takes no size, since it asks the system for the length first.
    Array<LONG> ReadGroupSizes(LCTYPE item) const;

    // Must stay the first field: members are initialised in declaration order, and the readers
    // that fill the ones below already use it.
    LCID locale_;
    String negativeSign_;
    // The constructor replaces an empty value by "+".
    String positiveSign_;
    String numberDecimalSeparator_;
    LONG numberDecimalDigits_;
    String numberGroupSeparator_;
    // In the array form made by ParseGroupSizes, not in the system's notation.
    Array<LONG> numberGroupSizes_;
    LONG numberNegativePattern_;
    // The percent digits, separator and group settings start from the same locale items as the
    // plain number ones, but are separate copies that can be set independently.
    LONG percentDecimalDigits_;
    String percentDecimalSeparator_;
    String percentGroupSeparator_;
    Array<LONG> percentGroupSizes_;
    // This and the next three fields are not read from the locale. Pattern 0 gives "-n %" for
    // negative and "n %" for positive percentages.
    LONG percentNegativePattern_ = 0;
    LONG percentPositivePattern_ = 0;
    String percentSymbol_ = u"%";
    String percentAltSymbol_;
    LONG currencyDecimalDigits_;
    // The monetary separators and grouping have locale items of their own and may differ from the
    // plain number ones.
    String currencyDecimalSeparator_;
    String currencyGroupSeparator_;
    Array<LONG> currencyGroupSizes_;
    // One of 16 patterns, numbered 0 to 15, which is why the constructor reads up to two digits.
    LONG currencyNegativePattern_;
    LONG currencyPositivePattern_;
    String currencySymbol_;
};
