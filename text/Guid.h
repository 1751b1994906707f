// The boxed GUID, and the value-level operations on GUIDs.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/BoxBase.h"

template <> struct ValueTypeTraits<GUID> {
    static constexpr const WCHAR* name = u"Guid";
    static constexpr GUID guid = MakeGuid("F50AA609-8E26-4D84-B8D3-0C0C0DE80994");
};

class Guid : public BoxBase<GUID>, public virtual IComparable {
    PACELOT_OBJECT(Guid)
public:
    explicit Guid(const GUID& value);

    String ToString() override;
    LONG GetHashCode() override;
    bool Equals(IObject* other) override;
    LONG CompareTo(IObject* other) override;
    InterfacePtr<IObject> Clone() override;

    // A new GUID from the system, or the all-zero GUID when the system cannot make one.
    static GUID NewGuid();
    // The registry form: braces, upper-case hexadecimal, 38 characters.
    static String ToString(const GUID& value);
    static LONG GetHashCode(const GUID& value);
    // The four 32-bit words in order, as signed numbers: the difference of the first
    // unequal pair, or 0.
    static LONG CompareTo(const GUID& a, const GUID& b);
};
