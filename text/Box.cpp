/*
 * Each overload makes a new object on every call and caches none, so two boxes of one number are
 * distinct objects.
 */
#include "text/Box.h"

InterfacePtr<Int32> Box(LONG value) {
    return MakeObject<Int32>(value);
}

InterfacePtr<UInt32> Box(ULONG value) {
    return MakeObject<UInt32>(value);
}

InterfacePtr<Boolean> Box(bool value) {
    return MakeObject<Boolean>(value);
}

InterfacePtr<Guid> Box(const GUID& value) {
    return MakeObject<Guid>(value);
}

InterfacePtr<BoxedString> Box(const String& value) {
    return MakeObject<BoxedString>(value);
}

// Without this overload a text literal would select the deleted pointer template.
InterfacePtr<BoxedString> Box(const WCHAR* value) {
    return MakeObject<BoxedString>(String(value));
}

InterfacePtr<BoxedByteArray> Box(const ByteArray& value) {
    return MakeObject<BoxedByteArray>(value);
}
