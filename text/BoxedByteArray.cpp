/*
 * Boxes a ByteArray under the value's type name. Text and hash reach the exception through the
 * value, while equality and ordering throw here under the value's operation names.
 */
#include "text/BoxedByteArray.h"

#include "runtime/Throw.h"

PACELOT_DEFINE_NAMED_CLASS(BoxedByteArray, u"ByteArray", BoxBase<ByteArray>,
                           "B994F30B-85EA-4421-871A-5082F76E7FF7", IComparable)

BoxedByteArray::BoxedByteArray(const ByteArray& value) : BoxBase<ByteArray>(value) {}

String BoxedByteArray::ToString() {
    return GetValue().ToString();
}

LONG BoxedByteArray::GetHashCode() {
    return GetValue().GetHashCode();
}

bool BoxedByteArray::Equals(IObject*) {
    ThrowNotImplementedException(u"ByteArray::Equals");
}

LONG BoxedByteArray::CompareTo(IObject*) {
    ThrowNotImplementedException(u"ByteArray::CompareTo");
}

InterfacePtr<IObject> BoxedByteArray::Clone() {
    // The clone holds another handle to the same buffer.
    return MakeObject<BoxedByteArray>(GetValue());
}
