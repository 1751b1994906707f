/*
 * Guards that throw on a bad range or null argument and otherwise return without effect.
 */
#include "collections/ListChecks.h"

#include "runtime/Throw.h"

void CheckIndex(LONG index, LONG limit, const WCHAR* method, const WCHAR* argument) {
    if (index < 0 || index >= limit) {
        ThrowArgumentOutOfRangeException(method, argument);
    }
}

void CheckPosition(LONG position, LONG limit, const WCHAR* method, const WCHAR* argument) {
    // With limit 3, position 3 passes here but fails CheckIndex.
    if (position < 0 || position > limit) {
        ThrowArgumentOutOfRangeException(method, argument);
    }
}

void CheckStartAndCount(LONG start, LONG count, LONG limit, const WCHAR* method) {
    // Must come first: it ensures limit - start is at least 1 below. With limit 5 and start 3,
    // count 2 passes and 3 throws; limit 0 refuses even an empty range.
    CheckIndex(start, limit, method, u"start");
    // Written without start + count, which could overflow.
    if (count < 0 || count > limit - start) {
        ThrowArgumentOutOfRangeException(method, u"count");
    }
}

void CheckCountDown(LONG start, LONG count, const WCHAR* method) {
    // From start 2, a count of 3 would reach -1.
    if (count < 0 || count > start) {
        ThrowArgumentOutOfRangeException(method, u"count");
    }
}

void CheckNotNull(const void* argument, const WCHAR* method, const WCHAR* argumentName) {
    if (argument == nullptr) {
        ThrowArgumentNullException(method, argumentName);
    }
}
