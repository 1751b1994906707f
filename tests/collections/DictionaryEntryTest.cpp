/*
 * Tests a boxed key and value pair: its text, equality, hash code, type and copy. Pairs are built
 * from boxed numbers, strings and null references, then compared with expected results or with
 * each other. Either half may be null, and the text, equality and hash tests each cover that.
 */
#include "collections/DictionaryEntry.h"
#include "tests/collections/CollectionTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

using namespace collectiontesting;

namespace {

InterfacePtr<IObjectEx> Boxed(IObject* key, IObject* value) {
    // The temporary from Box lives until the end of this statement, so the object still exists
    // when the returned pointer is made from the raw one.
    return InterfacePtr<IObjectEx>(Box(DictionaryEntry{key, value}).Get());
}

TEST(DictionaryEntry, Text) {
    struct Case {
        InterfacePtr<IObject> key;
        InterfacePtr<IObject> value;
        const WCHAR* text;
    };
    const Case cases[] = {
        {Box(u"a"), nullptr, u"DictionaryEntry { Key : a, Value : (null) }"},
        {Box(1), Box(-2), u"DictionaryEntry { Key : 1, Value : -2 }"},
        {nullptr, nullptr, u"DictionaryEntry { Key : (null), Value : (null) }"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Boxed(c.key, c.value)->ToString(), c.text);
    }
}

TEST(DictionaryEntry, EqualityComparesKeysAndValuesByEquals) {
    InterfacePtr<IObject> one = Box(1);
    struct Case {
        const char* name;
        InterfacePtr<IObject> other;
        bool equal;
    };
    // Each row is compared with the entry (1, x) made below. The first row uses new boxes for both
    // halves, so comparing addresses would not be enough.
    const Case cases[] = {
        {"equal key and value in other boxes", Boxed(Box(1), Box(u"x")), true},
        {"the same objects", Boxed(one, Box(u"x")), true},
        {"another value", Boxed(one, Box(u"y")), false},
        {"a null value", Boxed(one, nullptr), false},
        {"another key", Boxed(Box(2), Box(u"x")), false},
        {"not an entry", Box(1), false},
        {"an empty reference", nullptr, false},
    };
    InterfacePtr<IObjectEx> entry = Boxed(one, Box(u"x"));
    for (const Case& c : cases) {
        EXPECT_EQ(entry->Equals(c.other), c.equal) << c.name;
    }
    EXPECT_TRUE(Boxed(nullptr, nullptr)->Equals(Boxed(nullptr, nullptr)));
    // The null key is on the side whose Equals is called, so the comparison has to cope with its
    // own half being null.
    EXPECT_FALSE(Boxed(nullptr, one)->Equals(Boxed(one, one)));
}

TEST(DictionaryEntry, HashCombinesKeyAndValue) {
    InterfacePtr<IObjectEx> key = Box(1);
    InterfacePtr<IObjectEx> value = Box(u"value");
    EXPECT_EQ(Boxed(key, value)->GetHashCode(), key->GetHashCode() ^ value->GetHashCode());
    // A null half counts as 0, and hash ^ 0 leaves the hash of the other half unchanged.
    EXPECT_EQ(Boxed(key, nullptr)->GetHashCode(), key->GetHashCode());
    EXPECT_EQ(Boxed(nullptr, nullptr)->GetHashCode(), 0);
}

TEST(DictionaryEntry, IsABoxedValueOfItsOwnType) {
    InterfacePtr<BoxedDictionaryEntry> entry = Box(DictionaryEntry{Box(1), Box(2)});
    EXPECT_EQ(GetTypeOf(entry)->GetName(), u"DictionaryEntry");
    EXPECT_TRUE(GetTypeOf(entry)->IsKindOf(&ValueTypeDescriptor<DictionaryEntry>()));
    EXPECT_FALSE(GetTypeOf(Box(1))->IsKindOf(&ValueTypeDescriptor<DictionaryEntry>()));
    InterfacePtr<IObject> copy = entry->Clone();
    // Both sides are compared as IObject pointers: the clone must be a second object, yet equal to
    // the first.
    EXPECT_NE(copy.Get(), static_cast<IObject*>(entry.Get()));
    EXPECT_TRUE(entry->Equals(copy));
}

} // namespace
