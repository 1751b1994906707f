// The keys of a dictionary as a collection (type name "Keys"), in ascending order.
#pragma once

#include "collections/CollectionInterfaces.h"
#include "runtime/Object.h"

class Dictionary;

class DictionaryKeys : public Object, public virtual ICollection {
    PACELOT_OBJECT(DictionaryKeys)
public:
    static InterfacePtr<ICollection> Create(Dictionary* dictionary);

    // An EnumBase over the dictionary's enumerator whose current item is the entry's key.
    InterfacePtr<IEnumerator> GetEnumerator() override;
    LONG Count() override;
    void CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) override;

protected:
    explicit DictionaryKeys(Dictionary* dictionary);

private:
    InterfacePtr<Dictionary> dictionary_;
};
