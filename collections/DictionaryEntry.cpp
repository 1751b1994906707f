/*
 * Gives a boxed key and value pair its text, hash, equality and copy. Hashing and equality both
 * work on the two parts separately and treat null specially, so that neither calls a method on a
 * null reference.
 */
#include "collections/DictionaryEntry.h"

PACELOT_DEFINE_NAMED_CLASS(BoxedDictionaryEntry, u"DictionaryEntry", BoxBase<DictionaryEntry>,
                           "F60A071D-913B-40BF-8447-DA37DA375DA8")

namespace {

LONG HashOf(IObject* object) {
    return object == nullptr ? 0 : InterfacePtr<IObjectEx>(object)->GetHashCode();
}

bool AreEqual(IObject* a, IObject* b) {
    if (a == nullptr || b == nullptr) {
        // With at least one null, the pointers match only when both are null.
        return a == b;
    }
    return InterfacePtr<IObjectEx>(a)->Equals(b);
}

} // namespace

BoxedDictionaryEntry::BoxedDictionaryEntry(const DictionaryEntry& value)
    : BoxBase<DictionaryEntry>(value) {}

String BoxedDictionaryEntry::ToString() {
    const DictionaryEntry& entry = GetValue();
    return String::Concat(String::Concat(u"DictionaryEntry { Key : ", String::FromObject(entry.Key),
                                         u", Value : ", String::FromObject(entry.Value)),
                          u" }");
}

LONG BoxedDictionaryEntry::GetHashCode() {
    // XOR ignores order, so swapping key and value gives the same hash, and a pair holding one
    // object twice hashes to 0.
    return HashOf(GetValue().Key) ^ HashOf(GetValue().Value);
}

bool BoxedDictionaryEntry::Equals(IObject* other) {
    InterfacePtr<BoxedDictionaryEntry> entry = TryClassCast<BoxedDictionaryEntry>(other);
    // An object of another type leaves entry empty, which must be tested before its value is read.
    return !entry.IsEmpty() && AreEqual(GetValue().Key, entry->GetValue().Key) &&
           AreEqual(GetValue().Value, entry->GetValue().Value);
}

InterfacePtr<IObject> BoxedDictionaryEntry::Clone() {
    return Box(GetValue());
}

InterfacePtr<BoxedDictionaryEntry> Box(const DictionaryEntry& value) {
    return InterfacePtr<BoxedDictionaryEntry>(new BoxedDictionaryEntry(value));
}
