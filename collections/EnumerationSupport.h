// Helpers shared by the collections and their enumerators.
#pragma once

#include "collections/CollectionInterfaces.h"

#include <vector>

// The items the collection's enumerator yields, in order. Taking them all before changing
// anything lets a list add or insert a collection into itself, and keeps a collection whose
// enumerator yields more items than its Count says from writing past the room made for them.
std::vector<InterfacePtr<IObject>> EnumerateItems(ICollection* collection);

// IEnumerator::Next through the enumerator's own MoveNext and Current: on success the current
// item's interface iid into *result, nullptr for a null item (which has nothing to query).
bool MoveNextAndQuery(IEnumerator& enumerator, REFIID iid, void** result);

// Throws InvalidOperationException "Enumerator cannot be used to modify collection." when the
// collection's version is no longer the one the enumerator saw.
void CheckEnumeratorVersion(LONG seen, LONG current);
