/*
 * Presents a dictionary's keys as a live collection: it copies nothing, and counting, copying and
 * enumerating go to the dictionary each time.
 */
#include "collections/DictionaryKeys.h"

#include "collections/Dictionary.h"
#include "collections/EnumBase.h"
#include "runtime/TypeRegistry.h"

PACELOT_DEFINE_NAMED_CLASS(DictionaryKeys, u"Keys", Object, "F1F6C3FE-7A19-408F-9489-C9196CEF275E",
                           ICollection)

namespace {

class KeyEnum : public EnumBase {
public:
    // The base class and entries_ get the same enumerator, so advancing it also moves the entry
    // whose key Current reads.
    explicit KeyEnum(IDictionaryEnumerator* entries) : EnumBase(entries), entries_(entries) {}

    InterfacePtr<IObject> Current() override { return entries_->Key(); }

private:
    InterfacePtr<IDictionaryEnumerator> entries_;
};

} // namespace

DictionaryKeys::DictionaryKeys(Dictionary* dictionary) : dictionary_(dictionary) {}

InterfacePtr<ICollection> DictionaryKeys::Create(Dictionary* dictionary) {
    return InterfacePtr<ICollection>(new DictionaryKeys(dictionary));
}

InterfacePtr<IEnumerator> DictionaryKeys::GetEnumerator() {
    // GetEnumerator returns the general enumerator interface; the dictionary's own is needed to
    // reach Key.
    InterfacePtr<IDictionaryEnumerator> entries(dictionary_->GetEnumerator());
    return InterfacePtr<IEnumerator>(new KeyEnum(entries));
}

LONG DictionaryKeys::Count() {
    return dictionary_->Count();
}

void DictionaryKeys::CopyTo(Array<InterfacePtr<IObject>>& array, LONG start) {
    // Selecting the key member makes the dictionary's walk store keys in ascending order.
    dictionary_->CopyParts(array, start, &RedBlackNode::key);
}
