// Small builders for the text tests.
#pragma once

#include "platform/kernel/Locale.h"
#include "runtime/Object.h"
#include "text/Array.h"
#include "text/NumberFormatInfo.h"
#include "text/String.h"

#include <functional>
#include <initializer_list>

// One row of a table of operations that build a text.
struct TextCase {
    const char* label;
    std::function<String()> build;
    const WCHAR* expected;
};

// One row of a table of operations that must throw ArgumentOutOfRangeException.
struct RangeErrorCase {
    const char* label;
    std::function<void()> action;
    const WCHAR* method;
    const WCHAR* argument;
};

inline Array<WCHAR> CharArray(const WCHAR* text) {
    String s(text);
    Array<WCHAR> characters(s.Length());
    for (INT i = 0; i < s.Length(); ++i) {
        characters[i] = s.GetBuffer()[i];
    }
    return characters;
}

inline Array<String> StringArray(std::initializer_list<const WCHAR*> texts) {
    Array<String> strings(static_cast<INT>(texts.size()));
    INT i = 0;
    for (const WCHAR* text : texts) {
        strings[i++] = text;
    }
    return strings;
}

inline Array<LONG> Sizes(std::initializer_list<LONG> sizes) {
    Array<LONG> array(static_cast<INT>(sizes.size()));
    INT i = 0;
    for (LONG size : sizes) {
        array[i++] = size;
    }
    return array;
}

// Fixed conventions, independent of the machine's locale: "-", "+", "." and "," in groups
// of 3, two decimals, currency "$" with the first patterns.
inline InterfacePtr<NumberFormatInfo> FixedNumberFormat() {
    InterfacePtr<NumberFormatInfo> info = MakeObject<NumberFormatInfo>(LOCALE_USER_DEFAULT);
    info->SetNegativeSign(u"-");
    info->SetPositiveSign(u"+");
    info->SetNumberDecimalSeparator(u".");
    info->SetNumberDecimalDigits(2);
    info->SetNumberGroupSeparator(u",");
    info->SetNumberGroupSizes(Sizes({3}));
    info->SetNumberNegativePattern(1);
    info->SetPercentDecimalSeparator(u".");
    info->SetPercentGroupSeparator(u",");
    info->SetPercentGroupSizes(Sizes({3}));
    info->SetCurrencyDecimalSeparator(u".");
    info->SetCurrencyGroupSeparator(u",");
    info->SetCurrencyGroupSizes(Sizes({3}));
    info->SetCurrencySymbol(u"$");
    info->SetCurrencyPositivePattern(0);
    info->SetCurrencyNegativePattern(0);
    return info;
}
