/*
 * Drains a collection into a vector, derives Next from MoveNext and Current, and detects a changed
 * collection by comparing version numbers.
 */
#include "collections/EnumerationSupport.h"

#include "runtime/Throw.h"

#include <algorithm>

std::vector<InterfacePtr<IObject>> EnumerateItems(ICollection* collection) {
    std::vector<InterfacePtr<IObject>> items;
    // Count only sizes the reservation; a negative one becomes 0, since casting -1 to size_t would
    // request a huge block.
    items.reserve(static_cast<std::size_t>(std::max<LONG>(collection->Count(), 0)));
    InterfacePtr<IEnumerator> enumerator = collection->GetEnumerator();
    while (enumerator->MoveNext()) {
        items.push_back(enumerator->Current());
    }
    return items;
}

bool MoveNextAndQuery(IEnumerator& enumerator, REFIID iid, void** result) {
    if (!enumerator.MoveNext()) {
        return false;
    }
    InterfacePtr<IObject> item = enumerator.Current();
    if (item.IsEmpty()) {
        *result = nullptr;
    } else {
        item->QueryInterface(iid, result);
    }
    // True reports that the enumerator moved, whatever the query returned.
    return true;
}

void CheckEnumeratorVersion(LONG seen, LONG current) {
    if (seen != current) {
        ThrowInvalidOperationException(u"Enumerator cannot be used to modify collection.");
    }
}
