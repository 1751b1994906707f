/*
 * Tests the sorted dictionary, its key collection, its enumerators and the default comparer. Small
 * cases fix what each operation returns, throws and keeps referenced; the later ones put the tree
 * through long runs of insertions and removals. Most tests fill a dictionary through DictionaryOf
 * and read it back as plain numbers through KeysOf and ValuesOf, so results can be compared as
 * vectors. IsValidRedBlackTree checks the structure, in the long runs after each single change.
 */
#include "collections/Dictionary.h"
#include "collections/ArrayListImpl.h"
#include "collections/Comparer.h"
#include "tests/collections/CollectionTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

using namespace collectiontesting;
using testsupport::CatchException;
using testsupport::ThrowsMessage;
using testsupport::ThrowsOutOfRange;
using Values = std::vector<LONG>;

namespace {

// Each key k holds the boxed value 10 * k.
InterfacePtr<IDictionary> DictionaryOf(const Values& keys) {
    InterfacePtr<IDictionary> dictionary = Dictionary::Create();
    // The keys must differ from each other, since Add throws on an equal key. Their order here
    // affects how the tree is built, not the order it is read in.
    for (LONG key : keys) {
        dictionary->Add(Box(key), Box(10 * key));
    }
    return dictionary;
}

Values KeysOf(IDictionary* dictionary) {
    return ValuesOf(dictionary->Keys());
}

// Orders by descending number.
class Descending : public Object, public virtual IComparer {
    PACELOT_OBJECT(Descending)
public:
    LONG Compare(IObject* first, IObject* second) override {
        // For 2 and 9 this gives 9 - 2 = 7, so 2 sorts after 9. The difference must fit in LONG,
        // as it does for the small keys used here.
        return ValueOf(second) - ValueOf(first);
    }
};
PACELOT_DEFINE_CLASS(Descending, Object, "8E0D3F1C-4B57-4A5E-9D43-2C6A7B0E5F11", IComparer)

TEST(Dictionary, EnumeratesInAscendingKeyOrder) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({5, 1, 3});
    // Enumerating the dictionary itself gives the values, while Keys gives the keys; both follow
    // key order, not the insertion order 5, 1, 3.
    EXPECT_EQ(ValuesOf(dictionary), (Values{10, 30, 50}));
    EXPECT_EQ(KeysOf(dictionary), (Values{1, 3, 5}));
    EXPECT_EQ(dictionary->Count(), 3);
    EXPECT_FALSE(dictionary->IsFixedSize());
    EXPECT_TRUE(dictionary->IsSorted());
    EXPECT_TRUE(IsValidRedBlackTree(dictionary));
}

TEST(Dictionary, LooksUpEqualKeys) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({5, 1, 3});
    // A different boxed object with the same number is the same key.
    EXPECT_EQ(ValueOf(dictionary->Item(Box(3))), 30);
    EXPECT_TRUE(dictionary->Contains(Box(5)));
    // Looking up an absent key, a null key or a key in an empty dictionary gives an empty
    // reference instead of an exception.
    EXPECT_TRUE(dictionary->Item(Box(4)).IsEmpty());
    EXPECT_FALSE(dictionary->Contains(Box(4)));
    EXPECT_TRUE(dictionary->Item(nullptr).IsEmpty());
    EXPECT_TRUE(Dictionary::Create()->Item(Box(1)).IsEmpty());
}

TEST(Dictionary, AnEqualKeyCannotBeAddedTwice) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({5, 1, 3});
    InterfacePtr<IObject> value = Box(99);
    EXPECT_TRUE(
        ThrowsMessage([&] { dictionary->Add(Box(3), value); }, u"Object already exist in map"));
    EXPECT_EQ(dictionary->Count(), 3);
    EXPECT_EQ(ValueOf(dictionary->Item(Box(3))), 30);
    // AddRef returns the new count, so 2 means the test's pointer was the one holder before this
    // call: the refused Add kept no reference. The Release below undoes this probe.
    EXPECT_EQ(value->AddRef(), 2);
    value->Release();
    EXPECT_TRUE(IsValidRedBlackTree(dictionary));
}

TEST(Dictionary, NullArgumentsOfAdd) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({1});
    InterfacePtr<IObject> x = Box(2);
    EXPECT_TRUE(ThrowsNull([&] { dictionary->Add(x, nullptr); }, u"Dictionary::Add", u"data"));
    // The value is checked first.
    EXPECT_TRUE(
        ThrowsNull([&] { dictionary->Add(nullptr, nullptr); }, u"Dictionary::Add", u"data"));
    // With a value present, the missing key is the argument reported.
    EXPECT_TRUE(ThrowsNull([&] { dictionary->Add(nullptr, x); }, u"Dictionary::Add", u"key"));
    EXPECT_EQ(dictionary->Count(), 1);
    // The error carries the name of the constructor, not of Create.
    EXPECT_TRUE(
        ThrowsNull([] { Dictionary::Create(nullptr); }, u"Dictionary::Dictionary", u"comparer"));
}

TEST(Dictionary, KeysWithoutAnOrderAreRefused) {
    // One entry is needed so that a new key has something to be compared with.
    InterfacePtr<IDictionary> dictionary = DictionaryOf({1});
    InterfacePtr<IObject> list = ArrayListImpl::Create();
    InterfacePtr<IException> error = CatchException([&] { dictionary->Add(list, list); });
    EXPECT_FALSE(TryQuery<IInvalidCastException>(error).IsEmpty());
    EXPECT_TRUE(ThrowsMessage([&] { dictionary->Add(Box(u"one"), Box(1)); }, u"Bad class cast"));
    // The comparison failed before anything was linked in, so the count and the tree are as they
    // were.
    EXPECT_EQ(dictionary->Count(), 1);
    EXPECT_TRUE(IsValidRedBlackTree(dictionary));
}

TEST(Dictionary, RemoveOfAnAbsentKeyChangesNothing) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({1, 2});
    // An absent key, a null key and an empty dictionary are all accepted quietly; an exception
    // from one of these calls would fail the test.
    dictionary->Remove(Box(3));
    dictionary->Remove(nullptr);
    EXPECT_EQ(KeysOf(dictionary), (Values{1, 2}));
    Dictionary::Create()->Remove(Box(1));
}

TEST(Dictionary, ClearReleasesEveryEntry) {
    InterfacePtr<IObject> key = Box(1);
    InterfacePtr<IObject> value = Box(2);
    InterfacePtr<IDictionary> dictionary = DictionaryOf({5, 6, 7});
    dictionary->Add(key, value);
    dictionary->Clear();
    EXPECT_EQ(dictionary->Count(), 0);
    EXPECT_FALSE(dictionary->GetEnumerator()->MoveNext());
    // A count of 2 is the test's own pointer plus this probe, so Clear has dropped the
    // dictionary's reference to the key. The value is checked the same way.
    EXPECT_EQ(key->AddRef(), 2);
    key->Release();
    EXPECT_EQ(value->AddRef(), 2);
    value->Release();
    // A cleared dictionary must take new entries, even the same key and value again.
    dictionary->Add(key, value);
    EXPECT_EQ(KeysOf(dictionary), (Values{1}));
    EXPECT_TRUE(IsValidRedBlackTree(dictionary));
}

TEST(Dictionary, ACustomComparerDecidesOrderAndEquality) {
    // The test keeps no pointer to the comparer, so the dictionary's reference has to keep it
    // alive.
    InterfacePtr<IDictionary> dictionary = Dictionary::Create(new Descending);
    for (LONG key : {2, 9, 4}) {
        dictionary->Add(Box(key), Box(key));
    }
    EXPECT_EQ(KeysOf(dictionary), (Values{9, 4, 2}));
    // This is a new box, so it is found only because the custom comparer returns 0 for two equal
    // numbers.
    EXPECT_TRUE(dictionary->Contains(Box(4)));
}

TEST(Dictionary, CopyToStoresValuesAndKeysInKeyOrder) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({3, 1, 2});
    // Three entries copied from index 1 just fill four slots, as 1 + 3 = 4. From index 2 they
    // would need five, which is the error expected at the end.
    Array<InterfacePtr<IObject>> array(4);
    dictionary->CopyTo(array, 1);
    EXPECT_TRUE(array[0].IsEmpty());
    EXPECT_EQ((Values{ValueOf(array[1]), ValueOf(array[2]), ValueOf(array[3])}),
              (Values{10, 20, 30}));
    // The keys overwrite slots 0 to 2, replacing values left there by the first copy.
    dictionary->Keys()->CopyTo(array, 0);
    EXPECT_EQ((Values{ValueOf(array[0]), ValueOf(array[1]), ValueOf(array[2])}), (Values{1, 2, 3}));
    EXPECT_TRUE(ThrowsOutOfRange([&] { dictionary->CopyTo(array, 2); }, u"Array", u"index"));
}

TEST(DictionaryKeys, IsALiveCollectionOfTheKeys) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({4, 2});
    InterfacePtr<ICollection> keys = dictionary->Keys();
    EXPECT_EQ(GetTypeOf(keys)->GetName(), u"Keys");
    EXPECT_EQ(keys->Count(), 2);
    // The key collection was fetched before this Add, so seeing the new key shows that it reads
    // the dictionary and is not a snapshot.
    dictionary->Add(Box(3), Box(30));
    EXPECT_EQ(keys->Count(), 3);
    EXPECT_EQ(ValuesOf(keys), (Values{2, 3, 4}));
    EXPECT_EQ(ValuesOf(dictionary->GetKeys()), (Values{2, 3, 4}));
}

TEST(DictionaryKeys, TheKeyEnumeratorYieldsKeys) {
    InterfacePtr<IEnumerator> keys = DictionaryOf({7, 8})->Keys()->GetEnumerator();
    EXPECT_EQ(GetTypeOf(keys)->GetName(), u"EnumBase");
    void* out = nullptr;
    // Next moves one step and hands the item out through the requested interface. The assertion
    // ends the test on failure, before the null pointer could be used.
    ASSERT_TRUE(keys->Next(IComparable::descriptor.iid, &out));
    // Adopt takes over the reference that Next handed out without adding another; the smart
    // pointer then releases it.
    auto key = InterfacePtr<IComparable>::Adopt(static_cast<IComparable*>(out));
    EXPECT_EQ(key->CompareTo(Box(7)), 0);
    // Next moved the enumerator itself, so Current is the item just returned.
    EXPECT_EQ(ValueOf(keys->Current()), 7);
    keys->Reset();
    EXPECT_EQ(ValuesOf(keys), (Values{7, 8}));
    EXPECT_FALSE(keys->MoveNext());
}

TEST(DictionaryEnum, StandsOnEachEntryInTurn) {
    InterfacePtr<IDictionary> dictionary = DictionaryOf({2, 1});
    InterfacePtr<IDictionaryEnumerator> entries(dictionary->GetEnumerator());
    EXPECT_EQ(GetTypeOf(entries)->GetName(), u"Enum");
    // Outside the entries there is no key and no value.
    EXPECT_TRUE(entries->Key().IsEmpty());
    EXPECT_TRUE(entries->Current().IsEmpty());
    ASSERT_TRUE(entries->MoveNext());
    EXPECT_EQ(ValueOf(entries->Key()), 1);
    EXPECT_EQ(ValueOf(entries->Value()), 10);
    EXPECT_EQ(ValueOf(entries->Current()), 10);
    DictionaryEntry entry = entries->Entry();
    // Addresses are compared: the entry must hold the same key and value objects, not equal
    // copies.
    EXPECT_EQ(entry.Key.Get(), entries->Key().Get());
    EXPECT_EQ(entry.Value.Get(), entries->Value().Get());
    void* out = nullptr;
    // This step reaches the entry with key 2, and what it hands out is the value 20, not the key.
    ASSERT_TRUE(entries->Next(IComparable::descriptor.iid, &out));
    auto value = InterfacePtr<IComparable>::Adopt(static_cast<IComparable*>(out));
    EXPECT_EQ(value->CompareTo(Box(20)), 0);
    EXPECT_FALSE(entries->MoveNext());
    // Asking again after the end must keep answering false and not start over.
    EXPECT_FALSE(entries->MoveNext());
    EXPECT_TRUE(entries->Value().IsEmpty());
    EXPECT_TRUE(entries->Entry().Key.IsEmpty());
    entries->Reset();
    EXPECT_EQ(ValuesOf(entries), (Values{10, 20}));
    EXPECT_FALSE(Dictionary::Create()->GetEnumerator()->MoveNext());
}

// Adding leaves every node in place, so an enumerator goes on; a removal may free the node
// it stands on, so it stops.
TEST(DictionaryEnum, RemovalsStopEnumerators) {
    struct Case {
        const char* name;
        std::function<void(IDictionary&)> change;
        bool breaksEnumerators;
    };
    // Each change is made while the enumerator stands on key 2 of 1, 2, 3, 4, so 3 is the next key
    // and 2 the current one. Removing an absent key takes out no node and so leaves enumerators
    // working.
    const Case cases[] = {
        {"Add", [](IDictionary& d) { d.Add(Box(0), Box(0)); }, false},
        {"Remove of an absent key", [](IDictionary& d) { d.Remove(Box(9)); }, false},
        {"Remove of the next key", [](IDictionary& d) { d.Remove(Box(3)); }, true},
        {"Remove of the current key", [](IDictionary& d) { d.Remove(Box(2)); }, true},
        {"Clear", [](IDictionary& d) { d.Clear(); }, true},
    };
    for (const Case& c : cases) {
        // Each case needs its own dictionary, because the change alters it and may stop its
        // enumerator.
        InterfacePtr<IDictionary> dictionary = DictionaryOf({1, 2, 3, 4});
        InterfacePtr<IDictionaryEnumerator> entries(dictionary->GetEnumerator());
        ASSERT_TRUE(entries->MoveNext());
        ASSERT_TRUE(entries->MoveNext());
        c.change(*dictionary);
        // The six uses run in this order on one enumerator. Where it still works, MoveNext goes to
        // key 3 and Reset comes last because it gives up the position. Where it has been stopped,
        // Reset must throw as well, so it cannot bring the enumerator back.
        const std::function<void()> uses[] = {
            [&] { entries->MoveNext(); }, [&] { entries->Current(); }, [&] { entries->Key(); },
            [&] { entries->Value(); },    [&] { entries->Entry(); },   [&] { entries->Reset(); },
        };
        for (const auto& use : uses) {
            InterfacePtr<IException> error = CatchException(use);
            if (c.breaksEnumerators) {
                EXPECT_TRUE(testsupport::HasMessage(
                    error, u"Invalid operation : Enumerator cannot be used to modify collection."))
                    << c.name;
            } else {
                EXPECT_TRUE(error.IsEmpty()) << c.name;
            }
        }
    }
}

TEST(DictionaryEnum, HoldsItsDictionary) {
    // The dictionary's only pointer in the test is a temporary that is gone after this statement,
    // so the enumerator has to keep the dictionary alive. The key collection below is tested in
    // the same way.
    InterfacePtr<IEnumerator> values = DictionaryOf({1, 2})->GetEnumerator();
    EXPECT_EQ(ValuesOf(values), (Values{10, 20}));
    InterfacePtr<ICollection> keys = DictionaryOf({3})->Keys();
    EXPECT_EQ(ValuesOf(keys), (Values{3}));
}

TEST(Comparer, OrdersThroughTheFirstObject) {
    InterfacePtr<IComparer> comparer = Comparer::Create();
    InterfacePtr<IObject> one = Box(1);
    InterfacePtr<IObject> two = Box(2);
    // Null equals null and sorts before an object. Apart from the null cases with a fixed result,
    // only the sign of an unequal comparison is checked.
    EXPECT_EQ(comparer->Compare(nullptr, nullptr), 0);
    EXPECT_EQ(comparer->Compare(nullptr, one), -1);
    EXPECT_GT(comparer->Compare(one, nullptr), 0);
    EXPECT_LT(comparer->Compare(one, two), 0);
    EXPECT_GT(comparer->Compare(two, one), 0);
    EXPECT_EQ(comparer->Compare(one, Box(1)), 0);
    InterfacePtr<IObject> list = ArrayListImpl::Create();
    // The list comes first here, and it offers no ordering to call, so the comparison throws
    // instead of returning a number.
    EXPECT_FALSE(TryQuery<IInvalidCastException>(CatchException([&] {
                     comparer->Compare(list, one);
                 })).IsEmpty());
}

// ---- The tree through many insertions and removals

// Adds the keys in the given order, then removes them in another, checking the tree after
// each operation.
testing::AssertionResult AddThenRemove(const Values& addOrder, const Values& removeOrder) {
    // Both orders must hold the same keys, each once. A repeated key would make Add throw, and a
    // key missing from the first list would break the erase below.
    InterfacePtr<IDictionary> dictionary = Dictionary::Create();
    for (LONG key : addOrder) {
        dictionary->Add(Box(key), Box(10 * key));
        testing::AssertionResult valid = IsValidRedBlackTree(dictionary);
        if (!valid) {
            return valid << " after adding " << key;
        }
    }
    Values remaining = addOrder;
    // Sorted once so that it matches the ascending order of KeysOf; erasing single keys keeps it
    // sorted.
    std::sort(remaining.begin(), remaining.end());
    for (LONG key : removeOrder) {
        dictionary->Remove(Box(key));
        // The key must be found: erasing at the end position is undefined behaviour.
        remaining.erase(std::find(remaining.begin(), remaining.end(), key));
        testing::AssertionResult valid = IsValidRedBlackTree(dictionary);
        if (!valid) {
            return valid << " after removing " << key;
        }
        // A tree can pass the structural check after the wrong node was taken out, so the
        // remaining keys are compared as well.
        if (KeysOf(dictionary) != remaining) {
            return testing::AssertionFailure() << "wrong keys after removing " << key;
        }
        // Looking up each remaining key shows that it can still be reached from the root and still
        // has its own value, for example 40 for key 4.
        for (LONG left : remaining) {
            if (ValueOf(dictionary->Item(Box(left))) != 10 * left) {
                return testing::AssertionFailure() << "key " << left << " lost its value";
            }
        }
    }
    if (dictionary->GetEnumerator()->MoveNext() || dictionary->Count() != 0) {
        return testing::AssertionFailure() << "not empty at the end";
    }
    return testing::AssertionSuccess();
}

TEST(DictionaryTree, EveryRemovalOrderOfSixKeys) {
    Values keys{1, 2, 3, 4, 5, 6};
    // Even without rotations this order gives a balanced tree: 4 at the top, 2 and 6 below it,
    // then 1, 3 and 5.
    Values addOrder{4, 2, 6, 1, 3, 5};
    // next_permutation must start from the sorted order to visit all 6! = 720 orders; it returns
    // false after the last one. ASSERT_TRUE stops at the first order that fails.
    do {
        ASSERT_TRUE(AddThenRemove(addOrder, keys));
    } while (std::next_permutation(keys.begin(), keys.end()));
}

TEST(DictionaryTree, EveryInsertionOrderOfSixKeys) {
    Values keys{1, 2, 3, 4, 5, 6};
    do {
        // Only the insertion order varies here; the removal order is fixed and mixes inner and
        // outer keys.
        ASSERT_TRUE(AddThenRemove(keys, {3, 1, 6, 2, 5, 4}));
    } while (std::next_permutation(keys.begin(), keys.end()));
}

TEST(DictionaryTree, LargeTreesInOrderedAndShuffledOrders) {
    Values ascending(300);
    // Fills in the 300 keys -150 to 149, so negative keys are covered too.
    std::iota(ascending.begin(), ascending.end(), -150);
    Values descending(ascending.rbegin(), ascending.rend());
    // The seed is fixed so that a failure can be repeated. Both shuffles draw from this one
    // generator, so the second continues its sequence and gives another order.
    std::mt19937 random(20240611);
    Values shuffled = ascending;
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    Values otherShuffle = ascending;
    std::shuffle(otherShuffle.begin(), otherShuffle.end(), random);
    // Inner keys first, then outer ones: many removals of nodes with two children.
    Values middleOut;
    for (std::size_t i = 0; i < ascending.size() / 2; ++i) {
        // The middle index is 150, so the order runs 0, -1, 1, -2 and so on, ending with 149 and
        // -150.
        middleOut.push_back(ascending[ascending.size() / 2 + i]);
        middleOut.push_back(ascending[ascending.size() / 2 - 1 - i]);
    }
    EXPECT_TRUE(AddThenRemove(ascending, ascending));
    EXPECT_TRUE(AddThenRemove(ascending, descending));
    EXPECT_TRUE(AddThenRemove(descending, ascending));
    EXPECT_TRUE(AddThenRemove(shuffled, otherShuffle));
    // The middle-out order serves as a removal order here and as an insertion order in the next
    // call.
    EXPECT_TRUE(AddThenRemove(otherShuffle, middleOut));
    EXPECT_TRUE(AddThenRemove(middleOut, shuffled));
}

TEST(DictionaryTree, AddAndRemoveInterleaved) {
    InterfacePtr<IDictionary> dictionary = Dictionary::Create();
    std::mt19937 random(7);
    std::uniform_int_distribution<LONG> keys(0, 60);
    // The distribution includes both ends, 0 and 60, so 61 flags are needed.
    std::vector<bool> present(61, false);
    for (int step = 0; step < 2000; ++step) {
        LONG key = keys(random);
        // The flags mirror the dictionary's content. They make sure that Add gets a key that is
        // absent and Remove one that is present, so each step really changes the tree.
        if (present[key]) {
            dictionary->Remove(Box(key));
        } else {
            dictionary->Add(Box(key), Box(key));
        }
        present[key] = !present[key];
        // Checking after each step names the one operation that broke the tree.
        ASSERT_TRUE(IsValidRedBlackTree(dictionary)) << "step " << step;
    }
    Values expected;
    // Collecting the flags from 0 upwards gives the keys in ascending order, ready to compare with
    // KeysOf.
    for (LONG key = 0; key <= 60; ++key) {
        if (present[key]) {
            expected.push_back(key);
        }
    }
    EXPECT_EQ(KeysOf(dictionary), expected);
}

} // namespace
