// The dictionary's enumerator (type name "Enum"): the entries in ascending key order. Outside
// the entries (before the first MoveNext, after the end) the key and the value are empty
// references. It stops working once an entry has been removed from the dictionary.
#pragma once

#include "collections/DictionaryInterfaces.h"
#include "collections/RedBlackTree.h"
#include "runtime/Object.h"

class Dictionary;

class DictionaryEnum : public Object, public virtual IDictionaryEnumerator {
    PACELOT_OBJECT(DictionaryEnum)
public:
    static InterfacePtr<IDictionaryEnumerator> Create(Dictionary* dictionary);

    // Each operation first throws InvalidOperationException when an entry was removed.
    bool MoveNext() override;
    bool Next(REFIID iid, void** result) override;
    // The current value.
    InterfacePtr<IObject> Current() override;
    void Reset() override;
    DictionaryEntry Entry() override;
    InterfacePtr<IObject> Key() override;
    InterfacePtr<IObject> Value() override;

protected:
    explicit DictionaryEnum(Dictionary* dictionary);

private:
    // The current node; the sentinel, with its empty key and value, outside the entries.
    const RedBlackNode* Position() const;
    void CheckVersion() const;

    InterfacePtr<Dictionary> dictionary_;
    const RedBlackNode* current_ = nullptr; // none before the first entry
    LONG version_;
};
