/*
 * Answers questions about a class by reading its type descriptor, which it points to but does not
 * own.
 */
#include "runtime/TypeImpl.h"

#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(TypeImpl, Object, "94135F0D-C495-4E69-B9CD-5EA2B11D3206", Type)

TypeImpl::TypeImpl(const TypeDescriptor* described) : described_(described) {}

InterfacePtr<IObject> TypeImpl::CreateInstance() {
    if (described_->factory == nullptr) {
        return {};
    }
    // Wraps the factory's raw pointer in a reference for the caller.
    return InterfacePtr<IObject>(described_->factory());
}

String TypeImpl::GetName() {
    return described_->name;
}

// Points into the descriptor, not into this object.
const GUID* TypeImpl::GetGuid() {
    return &described_->guid;
}

InterfacePtr<IObject> TypeImpl::GetNullReference() {
    return {};
}

bool TypeImpl::IsKindOf(const TypeDescriptor* kind) {
    return IsKindOfType(described_, kind);
}

String TypeImpl::ToString() {
    return GetName();
}
