// The map from object keys to object values, and its enumerator.
#pragma once

#include "collections/CollectionInterfaces.h"
#include "collections/DictionaryEntry.h"

class IDictionary : public virtual ICollection {
    PACELOT_INTERFACE(IDictionary, ICollection, "87A15DF3-D106-4D90-B1A4-27F5EF2F9E9E")
public:
    virtual bool IsFixedSize() = 0;
    // True: the entries are enumerated in ascending key order.
    virtual bool IsSorted() = 0;
    // The value of an equal key, or an empty reference when there is none.
    virtual InterfacePtr<IObject> Item(IObject* key) = 0;
    virtual InterfacePtr<ICollection> Keys() = 0;
    // The same key collection as Keys.
    virtual InterfacePtr<ICollection> GetKeys() = 0;
    // Neither may be null; an equal key present throws Exception "Object already exist in map".
    virtual void Add(IObject* key, IObject* value) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(IObject* key) = 0;
    // A key that is not there leaves the dictionary unchanged.
    virtual void Remove(IObject* key) = 0;
};

class IDictionaryEnumerator : public virtual IEnumerator {
    PACELOT_INTERFACE(IDictionaryEnumerator, IEnumerator, "46C63CE6-BABA-4EC2-A96E-FFC8E4A871E5")
public:
    virtual DictionaryEntry Entry() = 0;
    virtual InterfacePtr<IObject> Key() = 0;
    virtual InterfacePtr<IObject> Value() = 0;
};
