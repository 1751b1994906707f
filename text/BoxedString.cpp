/*
 * Lets a String act as an object by forwarding to the String itself, so String::Equals and
 * String::CompareTo decide how null and other classes are treated.
 */
#include "text/BoxedString.h"

// Name and GUID must match ValueTypeTraits<String>.
PACELOT_DEFINE_NAMED_CLASS(BoxedString, u"String", BoxBase<String>,
                           "32D1EDC5-7A76-4230-BE88-F846321A9B6D", IComparable)

BoxedString::BoxedString(const String& value) : BoxBase<String>(value) {}

String BoxedString::ToString() {
    return GetValue();
}

LONG BoxedString::GetHashCode() {
    return GetValue().GetHashCode();
}

bool BoxedString::Equals(IObject* other) {
    return GetValue().Equals(other);
}

LONG BoxedString::CompareTo(IObject* other) {
    return GetValue().CompareTo(other);
}

InterfacePtr<IObject> BoxedString::Clone() {
    return MakeObject<BoxedString>(GetValue());
}
