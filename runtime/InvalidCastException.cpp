/*
 * Builds the exception for a failed interface or event request; the type's name and the IID are
 * put into the message at construction, while both values are also kept for the getters.
 */
#include "runtime/InvalidCastException.h"

#include "runtime/TypeRegistry.h"
#include "text/Box.h"

PACELOT_DEFINE_CLASS(InvalidCastException, Exception, "3E969B86-3C6E-4BC0-8BEA-02CB54CEE15E",
                     IInvalidCastException)

namespace {

// The quotes are added here, not in the format, so a null type leaves no empty pair of quotes
// behind.
String ComponentName(Type* componentType) {
    if (componentType == nullptr) {
        return String();
    }
    return String::Concat(u"\"", componentType->GetName(), u"\"");
}

} // namespace

InvalidCastException::InvalidCastException(REFIID iid, Type* componentType, bool isEvent)
    : iid_(iid), componentType_(componentType), isEvent_(isEvent) {
    const WCHAR* format =
        isEvent ? u"Invalid cast Exception : component {0:s} does not expose event of iid {1:g}."
                : u"Invalid cast Exception : component {0:s} does not expose interface of iid "
                  u"{1:g}.";
    SetMessage(String::Format(format, Box(ComponentName(componentType)), Box(iid)));
}

// Points into the exception itself, so the pointer is valid only while the exception lives.
const IID* InvalidCastException::GetIid() {
    return &iid_;
}

bool InvalidCastException::IsInterface() {
    return !isEvent_;
}

bool InvalidCastException::IsEvent() {
    return isEvent_;
}

InterfacePtr<Type> InvalidCastException::GetComponentType() {
    return componentType_;
}
