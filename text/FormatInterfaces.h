// The interfaces of formatting: an object that formats itself under a format text, a
// provider of formatting information, and the number formatting information itself.
#pragma once

#include "runtime/InterfacePtr.h"
#include "text/Array.h"
#include "text/String.h"

// String::Format hands its provider down to each IFormattable argument. The information comes back
// as a plain IObject, so the caller still has to query it for the interface it asked for.
class IFormatProvider : public virtual IObject {
    PACELOT_INTERFACE(IFormatProvider, IObject, "91DC0AA3-DAC6-4267-8ED7-2AE80E6D8883")
public:
    // The formatting information of the kind iid names, or empty when there is none.
    virtual InterfacePtr<IObject> GetFormat(REFIID iid) = 0;
};

// Composite formatting looks for this interface on each argument. An object that has it receives
// the placeholder's text after the colon, so {0:X4} passes X4. An object without it is turned into
// text by String::FromObject, and the placeholder's format is ignored.
class IFormattable : public virtual IObject {
    PACELOT_INTERFACE(IFormattable, IObject, "54BEF45F-E6A3-4E5B-B4F5-8C99EF815D3E")
public:
    // provider may be empty.
    virtual String ToString(const String& format, IFormatProvider* provider) = 0;
};

// Signs, separators, group sizes, digit counts and patterns for number formatting.
class INumberFormatInfo : public virtual IObject {
    // Number, percent and currency each have their own digit count, separators, group sizes and
    // patterns. The two signs belong to no single family.
    PACELOT_INTERFACE(INumberFormatInfo, IObject, "1F74E78C-002F-49AD-90FC-95157D0A9DB9")
public:
    // Signs, separators and symbols are Strings, so code that places them must go by their length
    // and not assume one character.
    virtual void SetNegativeSign(const String& value) = 0;
    virtual String GetNegativeSign() = 0;
    virtual void SetPositiveSign(const String& value) = 0;
    virtual String GetPositiveSign() = 0;
    virtual void SetNumberDecimalSeparator(const String& value) = 0;
    virtual String GetNumberDecimalSeparator() = 0;
    virtual void SetNumberDecimalDigits(LONG value) = 0;
    virtual LONG GetNumberDecimalDigits() = 0;
    virtual void SetNumberGroupSeparator(const String& value) = 0;
    virtual String GetNumberGroupSeparator() = 0;
    // Copies of an Array share one buffer. Fill in the sizes before passing them and leave the
    // array alone afterwards, since an implementation that keeps the handle would see later
    // writes.
    virtual void SetNumberGroupSizes(const Array<LONG>& value) = 0;
    // Treat the result as read-only: it may share its buffer with the stored sizes.
    virtual Array<LONG> GetNumberGroupSizes() = 0;
    // Plain numbers have a negative pattern only, while percent and currency also have a positive
    // one.
    virtual void SetNumberNegativePattern(LONG value) = 0;
    virtual LONG GetNumberNegativePattern() = 0;
    virtual void SetPercentDecimalDigits(LONG value) = 0;
    virtual LONG GetPercentDecimalDigits() = 0;
    virtual void SetPercentDecimalSeparator(const String& value) = 0;
    virtual String GetPercentDecimalSeparator() = 0;
    virtual void SetPercentGroupSeparator(const String& value) = 0;
    virtual String GetPercentGroupSeparator() = 0;
    virtual void SetPercentGroupSizes(const Array<LONG>& value) = 0;
    virtual Array<LONG> GetPercentGroupSizes() = 0;
    virtual void SetPercentNegativePattern(LONG value) = 0;
    virtual LONG GetPercentNegativePattern() = 0;
    virtual void SetPercentPositivePattern(LONG value) = 0;
    virtual LONG GetPercentPositivePattern() = 0;
    virtual void SetPercentSymbol(const String& value) = 0;
    virtual String GetPercentSymbol() = 0;
    virtual void SetPercentAltSymbol(const String& value) = 0;
    virtual String GetPercentAltSymbol() = 0;
    virtual void SetCurrencyDecimalDigits(LONG value) = 0;
    virtual LONG GetCurrencyDecimalDigits() = 0;
    virtual void SetCurrencyDecimalSeparator(const String& value) = 0;
    virtual String GetCurrencyDecimalSeparator() = 0;
    virtual void SetCurrencyGroupSeparator(const String& value) = 0;
    virtual String GetCurrencyGroupSeparator() = 0;
    virtual void SetCurrencyGroupSizes(const Array<LONG>& value) = 0;
    virtual Array<LONG> GetCurrencyGroupSizes() = 0;
    virtual void SetCurrencyNegativePattern(LONG value) = 0;
    virtual LONG GetCurrencyNegativePattern() = 0;
    virtual void SetCurrencyPositivePattern(LONG value) = 0;
    virtual LONG GetCurrencyPositivePattern() = 0;
    virtual void SetCurrencySymbol(const String& value) = 0;
    virtual String GetCurrencySymbol() = 0;
};
