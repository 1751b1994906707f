// The boxed unsigned 32-bit integer, and the value-level operations on ULONG. The boxed
// object does not expose IFormattable, so composite formatting shows it in the "G" form.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/BoxBase.h"
#include "text/FormatInterfaces.h"

template <> struct ValueTypeTraits<ULONG> {
    static constexpr const WCHAR* name = u"UInt32";
    static constexpr GUID guid = MakeGuid("1969E426-4B63-4A8D-A546-69EC4AE10569");
};

class UInt32 : public BoxBase<ULONG>, public virtual IComparable {
    PACELOT_OBJECT(UInt32)
public:
    explicit UInt32(ULONG value);

    String ToString() override;
    LONG GetHashCode() override;
    bool Equals(IObject* other) override;
    LONG CompareTo(IObject* other) override;
    InterfacePtr<IObject> Clone() override;

    static String ToString(ULONG value, const String& format, IFormatProvider* provider = nullptr);
};
