// The boxed flag.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/BoxBase.h"

// BoxBase<bool> registers its value descriptor from these two constants. The GUID must stay equal
// to the one in Boolean's class definition, or type checks by GUID would no longer match both
// descriptors.
template <> struct ValueTypeTraits<bool> {
    static constexpr const WCHAR* name = u"Boolean";
    static constexpr GUID guid = MakeGuid("40750638-AB51-4B41-8656-58C23B02A10E");
};

class Boolean : public BoxBase<bool>, public virtual IComparable {
    PACELOT_OBJECT(Boolean)
public:
    explicit Boolean(bool value);

    String ToString() override;  // "true" or "false"
    LONG GetHashCode() override; // 1 for false, 0 for true
    bool Equals(IObject* other) override;
    LONG CompareTo(IObject* other) override;
    InterfacePtr<IObject> Clone() override;
};
