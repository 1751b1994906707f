// The ordered map from object keys to object values: a red-black tree ordered by a comparer,
// so that the entries are enumerated in ascending key order. Two keys are equal when the
// comparer returns 0.
#pragma once

#include "collections/DictionaryInterfaces.h"
#include "collections/RedBlackTree.h"
#include "runtime/Object.h"

class Dictionary : public Object, public virtual IDictionary {
    PACELOT_OBJECT(Dictionary)
public:
    // Ordered by a new default Comparer.
    static InterfacePtr<IDictionary> Create();
    // A null comparer throws ("Dictionary::Dictionary", "comparer").
    static InterfacePtr<IDictionary> Create(IComparer* comparer);

    InterfacePtr<IEnumerator> GetEnumerator() override;
    LONG Count() override;
    // Stores the values in key order.
    void CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) override;
    bool IsFixedSize() override;
    bool IsSorted() override;
    InterfacePtr<IObject> Item(IObject* key) override;
    InterfacePtr<ICollection> Keys() override;
    InterfacePtr<ICollection> GetKeys() override;
    void Add(IObject* key, IObject* value) override;
    void Clear() override;
    bool Contains(IObject* key) override;
    void Remove(IObject* key) override;

    const RedBlackTree& Tree() const noexcept { return tree_; }
    // Stores one part of every entry (&RedBlackNode::key or ::value), in key order, at
    // array[start], array[start + 1], ...; the array checks each index.
    void CopyParts(Array<InterfacePtr<IObject>>& array, LONG start,
                   IObject* RedBlackNode::*part) const;
    // Changes whenever entries are removed. A removal may free the node an enumerator stands
    // on, so enumerators stop working then; adding leaves every node in place.
    LONG Version() const noexcept { return version_; }

protected:
    explicit Dictionary(IComparer* comparer);

private:
    InterfacePtr<IComparer> comparer_;
    RedBlackTree tree_;
    LONG version_ = 0;
};
