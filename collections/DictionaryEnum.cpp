/*
 * Walks the dictionary's tree node by node, using current_ as the cursor: null before the start, a
 * node on an entry, the sentinel after the end. Moving, resetting and reading all compare the
 * version taken at construction with the dictionary's before touching a node, since a removal may
 * have freed it.
 */
#include "collections/DictionaryEnum.h"

#include "collections/Dictionary.h"
#include "collections/EnumerationSupport.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_NAMED_CLASS(DictionaryEnum, u"Enum", Object, "8AC9EF4F-4798-4EF8-BE74-4729F4081780",
                           IDictionaryEnumerator)

DictionaryEnum::DictionaryEnum(Dictionary* dictionary)
    : dictionary_(dictionary), version_(dictionary->Version()) {}

InterfacePtr<IDictionaryEnumerator> DictionaryEnum::Create(Dictionary* dictionary) {
    return InterfacePtr<IDictionaryEnumerator>(new DictionaryEnum(dictionary));
}

bool DictionaryEnum::MoveNext() {
    CheckVersion();
    if (current_ == nullptr) {
        // In an empty tree this yields the sentinel, so the first call already returns false.
        current_ = dictionary_->Tree().First();
    } else if (current_ != RedBlackTree::Sentinel()) {
        current_ = RedBlackTree::Next(current_);
    }
    // Once at the sentinel the cursor stays there, and further calls return false until Reset.
    return current_ != RedBlackTree::Sentinel();
}

bool DictionaryEnum::Next(REFIID iid, void** result) {
    return MoveNextAndQuery(*this, iid, result);
}

InterfacePtr<IObject> DictionaryEnum::Current() {
    return Value();
}

void DictionaryEnum::Reset() {
    CheckVersion();
    // version_ is not renewed, so Reset cannot revive an enumerator after a removal.
    current_ = nullptr;
}

DictionaryEntry DictionaryEnum::Entry() {
    return DictionaryEntry{Key(), Value()};
}

InterfacePtr<IObject> DictionaryEnum::Key() {
    return Position()->key;
}

InterfacePtr<IObject> DictionaryEnum::Value() {
    return Position()->value;
}

const RedBlackNode* DictionaryEnum::Position() const {
    CheckVersion();
    return current_ == nullptr ? RedBlackTree::Sentinel() : current_;
}

void DictionaryEnum::CheckVersion() const {
    CheckEnumeratorVersion(version_, dictionary_->Version());
}
