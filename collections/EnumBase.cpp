/*
 * Passes each enumeration step to one held inner enumerator, but builds Next from this object's
 * own virtual MoveNext and Current.
 */
#include "collections/EnumBase.h"

#include "collections/EnumerationSupport.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(EnumBase, Object, "532ADFA7-4B06-4780-A2FE-600431E1A704", IEnumerator,
                     ICloneable)

EnumBase::EnumBase(IEnumerator* inner) : inner_(inner) {}

InterfacePtr<IEnumerator> EnumBase::Create(IEnumerator* inner) {
    return InterfacePtr<IEnumerator>(new EnumBase(inner));
}

bool EnumBase::MoveNext() {
    return inner_->MoveNext();
}

bool EnumBase::Next(REFIID iid, void** result) {
    return MoveNextAndQuery(*this, iid, result);
}

InterfacePtr<IObject> EnumBase::Current() {
    return inner_->Current();
}

void EnumBase::Reset() {
    inner_->Reset();
}

InterfacePtr<IObject> EnumBase::Clone() {
    // Sharing inner_ instead would make the copy and this object advance together.
    InterfacePtr<IObject> innerClone = InterfacePtr<ICloneable>(inner_.Get())->Clone();
    // A plain EnumBase results even for a derived object, whose overrides are lost unless it
    // overrides Clone too.
    return InterfacePtr<IObject>(new EnumBase(InterfacePtr<IEnumerator>(innerClone.Get())));
}
