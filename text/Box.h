// Boxing values into objects, for formatting arguments, messages and collections:
//     String::Format(u"{0} of {1}", Box(index), Box(name))
#pragma once

#include "text/Boolean.h"
#include "text/BoxedByteArray.h"
#include "text/BoxedString.h"
#include "text/Guid.h"
#include "text/Int32.h"
#include "text/UInt32.h"

InterfacePtr<Int32> Box(LONG value);
InterfacePtr<UInt32> Box(ULONG value);
InterfacePtr<Boolean> Box(bool value);
InterfacePtr<Guid> Box(const GUID& value);
InterfacePtr<BoxedString> Box(const String& value);
InterfacePtr<BoxedString> Box(const WCHAR* value);
InterfacePtr<BoxedByteArray> Box(const ByteArray& value);

// A pointer or an object would otherwise box silently as a Boolean.
template <class T> void Box(T* value) = delete;
template <class T> void Box(const InterfacePtr<T>& value) = delete;

// Every translation unit that boxes values asks for the six boxed types at start-up, so that
// they are in the type list however the program is linked.
namespace {
[[maybe_unused]] const bool pacelotBoxedTypesEntered =
    (Int32::ClassDescriptor(), UInt32::ClassDescriptor(), Boolean::ClassDescriptor(),
     Guid::ClassDescriptor(), BoxedByteArray::ClassDescriptor(), BoxedString::ClassDescriptor(),
     true);
}
