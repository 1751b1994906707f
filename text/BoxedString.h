// The boxed String (type name "String"): a String travelling as an object.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/BoxBase.h"

// The value descriptor of String is registered with these constants, and BoxedString's class
// definition repeats both. Change them together, since type checks against String rely on the
// shared GUID.
template <> struct ValueTypeTraits<String> {
    static constexpr const WCHAR* name = u"String";
    static constexpr GUID guid = MakeGuid("32D1EDC5-7A76-4230-BE88-F846321A9B6D");
};

class BoxedString : public BoxBase<String>, public virtual IComparable {
    PACELOT_OBJECT(BoxedString)
public:
    explicit BoxedString(const String& value);

    String ToString() override;
    LONG GetHashCode() override;
    bool Equals(IObject* other) override;
    LONG CompareTo(IObject* other) override;
    InterfacePtr<IObject> Clone() override;
};
