// The boxed signed 32-bit integer, and the value-level operations on LONG.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/BoxBase.h"
#include "text/FormatInterfaces.h"

template <> struct ValueTypeTraits<LONG> {
    static constexpr const WCHAR* name = u"Int32";
    static constexpr GUID guid = MakeGuid("25178804-6A68-410E-A514-185FCC94AA00");
};

class Int32 : public BoxBase<LONG>, public virtual IComparable, public virtual IFormattable {
    PACELOT_OBJECT(Int32)
public:
    explicit Int32(LONG value);

    String ToString() override;
    String ToString(const String& format, IFormatProvider* provider) override;
    LONG GetHashCode() override;
    // True only for a boxed Int32 with the same value.
    bool Equals(IObject* other) override;
    // 1 for an empty reference; "Bad class cast" for another type; else this minus other.
    LONG CompareTo(IObject* other) override;
    InterfacePtr<IObject> Clone() override;

    // The standard format specifiers G, D, X, N, F, E, C, P; provider may be empty.
    static String ToString(LONG value, const String& format, IFormatProvider* provider = nullptr);
    static LONG GetHashCode(LONG value);
};
