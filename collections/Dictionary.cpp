/*
 * Keeps key and value pairs in a red-black tree and hands the comparer to each lookup, insertion
 * and removal, so one comparer decides the order throughout. Enumerators and key collections are
 * built on the dictionary itself and read its tree, while version_ tells enumerators when nodes
 * may have gone.
 */
#include "collections/Dictionary.h"

#include "collections/Comparer.h"
#include "collections/DictionaryEnum.h"
#include "collections/DictionaryKeys.h"
#include "collections/ListChecks.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_CLASS(Dictionary, Object, "3C17D986-93FB-4FF2-BFD1-922930B84891", IDictionary)

Dictionary::Dictionary(IComparer* comparer) : comparer_(comparer) {}

InterfacePtr<IDictionary> Dictionary::Create() {
    return Create(Comparer::Create());
}

InterfacePtr<IDictionary> Dictionary::Create(IComparer* comparer) {
    CheckNotNull(comparer, u"Dictionary::Dictionary", u"comparer");
    return InterfacePtr<IDictionary>(new Dictionary(comparer));
}

InterfacePtr<IEnumerator> Dictionary::GetEnumerator() {
    return DictionaryEnum::Create(this);
}

LONG Dictionary::Count() {
    return tree_.Count();
}

void Dictionary::CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) {
    CopyParts(array, start, &RedBlackNode::value);
}

bool Dictionary::IsFixedSize() {
    return false;
}

bool Dictionary::IsSorted() {
    return true;
}

InterfacePtr<IObject> Dictionary::Item(IObject* key) {
    const RedBlackNode* node = tree_.Find(*comparer_, key);
    // Add refuses null values, so an empty result means that the key is missing.
    return node == nullptr ? nullptr : node->value;
}

InterfacePtr<ICollection> Dictionary::Keys() {
    return DictionaryKeys::Create(this);
}

InterfacePtr<ICollection> Dictionary::GetKeys() {
    return Keys();
}

void Dictionary::Add(IObject* key, IObject* value) {
    CheckNotNull(value, u"Dictionary::Add", u"data");
    CheckNotNull(key, u"Dictionary::Add", u"key");
    // version_ stays as it is, because insertion leaves existing nodes in place and running
    // enumerators can go on.
    tree_.Insert(*comparer_, key, value);
}

void Dictionary::Clear() {
    // Raised even when the dictionary is already empty, so enumerators stop then too.
    ++version_;
    tree_.Clear();
}

bool Dictionary::Contains(IObject* key) {
    return tree_.Find(*comparer_, key) != nullptr;
}

void Dictionary::Remove(IObject* key) {
    // A key that was not found frees no node, so enumerators stay usable.
    if (tree_.Remove(*comparer_, key)) {
        ++version_;
    }
}

void Dictionary::CopyParts(Array<InterfacePtr<IObject>>& array, LONG start,
                           IObject* RedBlackNode::*part) const {
    // The member pointer lets one walk serve both values and keys. Three entries with start 2 fill
    // positions 2, 3 and 4.
    LONG position = start;
    for (const RedBlackNode* node = tree_.First(); node != RedBlackTree::Sentinel();
         node = RedBlackTree::Next(node)) {
        array[position++] = node->*part;
    }
}
