// The argument checks of the list operations. Each throws ArgumentOutOfRangeException (or
// ArgumentNullException) naming the operation, e.g. "ArrayListImpl::Insert", and the argument.
#pragma once

#include "platform/WinTypes.h"

// 0 <= index < limit.
void CheckIndex(LONG index, LONG limit, const WCHAR* method, const WCHAR* argument);
// 0 <= position <= limit: a place between items, the end included.
void CheckPosition(LONG position, LONG limit, const WCHAR* method, const WCHAR* argument);
// 0 <= start < limit ("start"), then 0 <= count and start + count <= limit ("count").
void CheckStartAndCount(LONG start, LONG count, LONG limit, const WCHAR* method);
// 0 <= count <= start ("count"): the positions start down to start - count exist.
void CheckCountDown(LONG start, LONG count, const WCHAR* method);
void CheckNotNull(const void* argument, const WCHAR* method, const WCHAR* argumentName);
