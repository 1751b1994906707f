// Sorting an array of object references through the items' IComparable.
#pragma once

#include "runtime/IObject.h"

// Sorts with the C run time's qsort, so the order of equal items is not kept. Items compare
// as the default Comparer compares them. When a comparison throws (an item without
// IComparable, a CompareTo refusing the other item), the sort still ends with every reference
// in the array, in some order, and the exception is thrown afterwards.
void SortObjects(IObject** items, LONG count);
