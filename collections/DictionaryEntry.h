// A key and its value, as the dictionary's enumerator hands them out, and its boxed form.
#pragma once

#include "text/BoxBase.h"

struct DictionaryEntry {
    InterfacePtr<IObject> Key;
    InterfacePtr<IObject> Value;
};

template <> struct ValueTypeTraits<DictionaryEntry> {
    static constexpr const WCHAR* name = u"DictionaryEntry";
    static constexpr GUID guid = MakeGuid("F60A071D-913B-40BF-8447-DA37DA375DA8");
};

class BoxedDictionaryEntry : public BoxBase<DictionaryEntry> {
    PACELOT_OBJECT(BoxedDictionaryEntry)
public:
    explicit BoxedDictionaryEntry(const DictionaryEntry& value);

    // "DictionaryEntry { Key : k, Value : v }", a null reference written "(null)".
    String ToString() override;
    // The key's hash XOR the value's, a null counting 0.
    LONG GetHashCode() override;
    // True for a boxed entry whose key and value are each equal to this one's (two nulls
    // count as equal, a non-null compares by its own Equals).
    bool Equals(IObject* other) override;
    InterfacePtr<IObject> Clone() override;
};

InterfacePtr<BoxedDictionaryEntry> Box(const DictionaryEntry& value);
