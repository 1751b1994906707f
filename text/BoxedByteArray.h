// The boxed byte array (type name "ByteArray"); its object operations throw as the value's do.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "text/BoxBase.h"
#include "text/ByteArray.h"

template <> struct ValueTypeTraits<ByteArray> {
    static constexpr const WCHAR* name = u"ByteArray";
    static constexpr GUID guid = MakeGuid("B994F30B-85EA-4421-871A-5082F76E7FF7");
};

class BoxedByteArray : public BoxBase<ByteArray>, public virtual IComparable {
    PACELOT_OBJECT(BoxedByteArray)
public:
    explicit BoxedByteArray(const ByteArray& value);

    String ToString() override;
    LONG GetHashCode() override;
    bool Equals(IObject* other) override;
    LONG CompareTo(IObject* other) override;
    InterfacePtr<IObject> Clone() override;
};
