// Small interfaces of the core that several parts of the library implement, and the
// identities of the collection and enumeration interfaces, whose operations belong to the
// collections and registry code (declare them there with these IIDs).
#pragma once

#include "runtime/InterfacePtr.h"

class ICloneable : public virtual IObject {
    PACELOT_INTERFACE(ICloneable, IObject, "C93ACA31-F79F-4E1D-8266-0402B7B379DB")
public:
    virtual InterfacePtr<IObject> Clone() = 0;
};

class IComparable : public virtual IObject {
    PACELOT_INTERFACE(IComparable, IObject, "B219C076-7395-47EE-B760-49A3542594E7")
public:
    // Negative, 0 or positive as this object orders before, with or after other.
    virtual LONG CompareTo(IObject* other) = 0;
};

class IDisposable : public virtual IObject {
    PACELOT_INTERFACE(IDisposable, IObject, "92137B65-E9D6-484F-BADC-3A7059A318B4")
public:
    virtual void Dispose() = 0;
};

inline constexpr const char IID_IEnumerableText[] = "6D3A12B6-0C81-43F8-A8E2-84013E32121F";
inline constexpr const char IID_ICollectionText[] = "0FB97D12-EE1E-403D-86CA-B8C7EA0B8F03";
inline constexpr const char IID_IEnumeratorText[] = "7B387B10-DBC1-49EA-9EAC-B8711C174297";
inline constexpr const char IID_IStringEnumText[] = "8F7949D4-5100-4FF7-B7AA-A7442E322C9B";
