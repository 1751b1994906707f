/*
 * Checks ArrayListImpl, a growing list of object references, through creation, growth, argument
 * checks, searches, bulk changes, copying and sorting. The tests build a list, call it through
 * ArrayList and compare its items, count and capacity. A call refused for its arguments must leave
 * the list as it was, and its exception names the method and the argument. Searches tell items
 * apart by identity, while sorting compares their values.
 */
#include "collections/ArrayListImpl.h"
#include "collections/Comparer.h"
#include "tests/collections/CollectionTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace collectiontesting;
using testsupport::CatchException;
using testsupport::ThrowsMessage;
using testsupport::ThrowsOutOfRange;
using Values = std::vector<LONG>;

namespace {

// Adds one item at a time, so that the list goes through each growth step; the values start again
// at 0 on every call.
void AddItems(ArrayList* list, LONG count) {
    for (LONG i = 0; i < count; ++i) {
        list->Add(Box(i));
    }
}

TEST(ArrayListGrowth, DefaultListDoublesFromSixteen) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    EXPECT_EQ(list->Capacity(), 16);
    AddItems(list, 16);
    EXPECT_EQ(list->Capacity(), 16);
    // The seventeenth item finds the 16 slots full. A null takes up a slot like any other item.
    list->Add(nullptr);
    EXPECT_EQ(list->Capacity(), 32);
    // 17 + 16 = 33 items, one more than 32 slots hold.
    AddItems(list, 16);
    EXPECT_EQ(list->Capacity(), 64);
}

TEST(ArrayListGrowth, GivenCapacityIsTheFirstAllocation) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create(1);
    EXPECT_EQ(list->Capacity(), 1);
    // The second item doubles 1 to 2, and the third, added below, doubles 2 to 4.
    AddItems(list, 2);
    EXPECT_EQ(list->Capacity(), 2);
    AddItems(list, 1);
    EXPECT_EQ(list->Capacity(), 4);
}

TEST(ArrayListGrowth, CapacityMustBePositive) {
    // Creation refuses 0, although SetCapacity(0) is accepted on an empty list later on.
    for (LONG capacity : {0, -1, -100}) {
        EXPECT_TRUE(ThrowsOutOfRange([&] { ArrayListImpl::Create(capacity); },
                                     u"ArrayListImpl::ArrayListImpl", u"capacity"))
            << capacity;
    }
}

TEST(ArrayListGrowth, ClearKeepsTheCapacity) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    // 33 items take the storage from 16 over 32 to 64.
    AddItems(list, 33);
    ASSERT_EQ(list->Capacity(), 64);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
    EXPECT_EQ(list->Capacity(), 64);
    list->Add(nullptr);
    EXPECT_EQ(list->Capacity(), 64);
}

TEST(ArrayListGrowth, CapacityCannotGoBelowTheCount) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 5);
    EXPECT_TRUE(
        ThrowsOutOfRange([&] { list->SetCapacity(4); }, u"ArrayListImpl::Capacity", u"capacity"));
    // A capacity equal to the count is the lowest allowed. It leaves no free slot, so the next Add
    // doubles 5 to 10.
    list->SetCapacity(5);
    EXPECT_EQ(list->Capacity(), 5);
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 2, 3, 4}));
    list->Add(Box(5));
    EXPECT_EQ(list->Capacity(), 10);
}

TEST(ArrayListGrowth, CapacitySetToZeroGrowsAgainFromTheDefault) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    list->SetCapacity(0);
    EXPECT_EQ(list->Capacity(), 0);
    // Doubling 0 would give 0 again, so growth from an empty storage has to start at 16.
    list->Add(Box(1));
    EXPECT_EQ(list->Capacity(), 16);
    EXPECT_EQ(ItemsOf(list), (Values{1}));
}

TEST(ArrayListGrowth, TrimToSize) {
    InterfacePtr<ArrayList> empty = ArrayListImpl::Create(100);
    // An empty list is trimmed to the default of 16, not to 0, whatever capacity it was created
    // with.
    empty->TrimToSize();
    EXPECT_EQ(empty->Capacity(), 16);

    InterfacePtr<ArrayList> list = ListOfRange(0, 5);
    list->TrimToSize();
    EXPECT_EQ(list->Capacity(), 5);
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 2, 3, 4}));

    list->Clear();
    // Here trimming raises the capacity, from 5 to 16, because the list is empty.
    list->TrimToSize();
    EXPECT_EQ(list->Capacity(), 16);
}

// InsertRange makes room for the position after the inserted items, so it grows one item
// earlier than adding them one by one would.
TEST(ArrayListGrowth, InsertRangeGrowsForThePositionAfterTheItems) {
    struct Case {
        LONG count;
        LONG inserted;
        LONG capacity;
    };
    // 10 + 5 items and the position after them fill exactly 16 slots; 10 + 6 need a seventeenth
    // and double the storage. 0 + 40 need 41 slots, so the doubling goes on past 32 to 64.
    for (Case c : {Case{10, 5, 16}, Case{10, 6, 32}, Case{0, 16, 32}, Case{0, 40, 64}}) {
        InterfacePtr<ArrayList> list = ListOfRange(0, c.count);
        list->InsertRange(0, ListOfRange(100, c.inserted));
        EXPECT_EQ(list->Capacity(), c.capacity) << c.count << " + " << c.inserted;
        EXPECT_EQ(list->Count(), c.count + c.inserted);
    }
}

// A call that must throw, with the method and argument names its exception has to carry; name
// labels the case when it fails.
struct ArgumentCase {
    const char* name;
    std::function<void(ArrayList&)> operation;
    const WCHAR* method;
    const WCHAR* argument;
};

// Every check runs on a list of the six items 0 to 5 with capacity 16 and must leave it as it
// was.
TEST(ArrayListArguments, OutOfRangeArgumentsThrowAndChangeNothing) {
    InterfacePtr<IObject> item = Box(9);
    // The limits differ between methods. Insert and InsertRange accept the count as index, so 7 is
    // their first bad one, while GetRange, IndexOf and RemoveRange refuse a start of 6 even with a
    // count of 0. Sort accepts start 6 with count 0 and refuses 7. For the huge count, start +
    // count would overflow, so a check by that sum would not hold. SetRange at 4 with 13 items
    // needs 17 slots and has 16.
    const ArgumentCase cases[] = {
        {"Item -1", [](ArrayList& l) { l.Item(-1); }, u"ArrayListImpl::Item", u"index"},
        {"Item count", [](ArrayList& l) { l.Item(6); }, u"ArrayListImpl::Item", u"index"},
        {"Insert -1", [&](ArrayList& l) { l.Insert(-1, item); }, u"ArrayListImpl::Insert", u"idx"},
        {"Insert count + 1", [&](ArrayList& l) { l.Insert(7, item); }, u"ArrayListImpl::Insert",
         u"idx"},
        {"RemoveAt count", [](ArrayList& l) { l.RemoveAt(6); }, u"ArrayListImpl::RemoveAt", u"idx"},
        {"RemoveAt -1", [](ArrayList& l) { l.RemoveAt(-1); }, u"ArrayListImpl::RemoveAt", u"idx"},
        {"Capacity below count", [](ArrayList& l) { l.SetCapacity(5); }, u"ArrayListImpl::Capacity",
         u"capacity"},
        {"GetRange start at count", [](ArrayList& l) { l.GetRange(6, 0); },
         u"ArrayListImpl::GetRange", u"start"},
        {"GetRange past the end", [](ArrayList& l) { l.GetRange(2, 5); },
         u"ArrayListImpl::GetRange", u"count"},
        {"GetRange negative count", [](ArrayList& l) { l.GetRange(0, -1); },
         u"ArrayListImpl::GetRange", u"count"},
        {"IndexOf start at count", [&](ArrayList& l) { l.IndexOf(item, 6, 0); },
         u"ArrayListImpl::IndexOf", u"start"},
        {"IndexOf past the end", [&](ArrayList& l) { l.IndexOf(item, 1, 6); },
         u"ArrayListImpl::IndexOf", u"count"},
        {"IndexOf huge count", [&](ArrayList& l) { l.IndexOf(item, 1, 0x7FFFFFFF); },
         u"ArrayListImpl::IndexOf", u"count"},
        {"IndexOf from count", [&](ArrayList& l) { l.IndexOf(item, 6); }, u"ArrayListImpl::IndexOf",
         u"start"},
        {"InsertRange count + 1", [](ArrayList& l) { l.InsertRange(7, ListOf({1})); },
         u"ArrayListImpl::InsertRange", u"idx"},
        {"LastIndexOf count + 1 positions", [&](ArrayList& l) { l.LastIndexOf(item, 5, 6); },
         u"ArrayListImpl::LastIndexOf", u"count"},
        {"LastIndexOf negative count", [&](ArrayList& l) { l.LastIndexOf(item, 5, -1); },
         u"ArrayListImpl::LastIndexOf", u"count"},
        {"LastIndexOf start at count", [&](ArrayList& l) { l.LastIndexOf(item, 6, 0); },
         u"ArrayListImpl::LastIndexOf", u"start"},
        {"LastIndexOf from -1", [&](ArrayList& l) { l.LastIndexOf(item, -1); },
         u"ArrayListImpl::LastIndexOf", u"start"},
        {"RemoveRange past the end", [](ArrayList& l) { l.RemoveRange(0, 7); },
         u"ArrayListImpl::RemoveRange", u"count"},
        {"RemoveRange start at count", [](ArrayList& l) { l.RemoveRange(6, 0); },
         u"ArrayListImpl::RemoveRange", u"start"},
        {"Reverse past the end", [](ArrayList& l) { l.Reverse(4, 3); }, u"ArrayListImpl::Reverse",
         u"count"},
        {"SetRange at count", [](ArrayList& l) { l.SetRange(6, ListOf({1})); },
         u"ArrayListImpl::SetRange", u"idx"},
        {"SetRange past the capacity", [](ArrayList& l) { l.SetRange(4, ListOfRange(0, 13)); },
         u"ArrayListImpl::SetRange", u"collection"},
        {"Sort start past count", [](ArrayList& l) { l.Sort(7, 0, nullptr); }, u"ArrayList::Sort",
         u"start"},
        {"Sort past the end", [](ArrayList& l) { l.Sort(2, 5, nullptr); }, u"ArrayList::Sort",
         u"count"},
        {"Sort negative count", [](ArrayList& l) { l.Sort(0, -1, nullptr); }, u"ArrayList::Sort",
         u"count"},
    };
    for (const ArgumentCase& c : cases) {
        // Each case gets its own list, so a case that changed something could not affect the
        // others.
        InterfacePtr<ArrayList> list = ListOfRange(0, 6);
        EXPECT_TRUE(ThrowsOutOfRange([&] { c.operation(*list); }, c.method, c.argument)) << c.name;
        EXPECT_EQ(ItemsOf(list), (Values{0, 1, 2, 3, 4, 5})) << c.name;
        // Shows that the arguments are checked before the storage grows, which matters for the
        // inserting calls.
        EXPECT_EQ(list->Capacity(), 16) << c.name;
    }
}

TEST(ArrayListArguments, NullCollectionsThrow) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 3);
    EXPECT_TRUE(
        ThrowsNull([&] { list->AddRange(nullptr); }, u"ArrayListImpl::AddRange", u"collection"));
    EXPECT_TRUE(ThrowsNull([&] { list->InsertRange(0, nullptr); }, u"ArrayListImpl::InsertRange",
                           u"collection"));
    EXPECT_TRUE(
        ThrowsNull([&] { list->SetRange(0, nullptr); }, u"ArrayListImpl::SetRange", u"collection"));
    // The cast selects the overload that takes a collection. The error names AddRange because
    // creation hands the collection on to it.
    EXPECT_TRUE(ThrowsNull([] { ArrayListImpl::Create(static_cast<ICollection*>(nullptr)); },
                           u"ArrayListImpl::AddRange", u"collection"));
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 2}));
}

TEST(ArrayListArguments, MessagesNameTheArgumentAndTheOperation) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 2);
    // The other tests compare method and argument names; this one fixes the whole sentence. On a
    // list of two, 3 is the first index that Insert refuses.
    EXPECT_TRUE(ThrowsMessage([&] { list->Insert(3, nullptr); },
                              u"Argument idx out of range in ArrayListImpl::Insert."));
    EXPECT_TRUE(ThrowsMessage([&] { list->AddRange(nullptr); },
                              u"Argument collection cannot be NULL in ArrayListImpl::AddRange."));
}

TEST(ArrayListArguments, SearchesOfAnEmptyList) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    InterfacePtr<IObject> item = Box(1);
    // Without a start, searching an empty list is a plain miss. A given start of 0 equals the
    // count and is refused, even when no position is to be examined.
    EXPECT_EQ(list->IndexOf(item), -1);
    EXPECT_EQ(list->LastIndexOf(item), -1);
    EXPECT_FALSE(list->Contains(item));
    EXPECT_TRUE(
        ThrowsOutOfRange([&] { list->IndexOf(item, 0); }, u"ArrayListImpl::IndexOf", u"start"));
    EXPECT_TRUE(
        ThrowsOutOfRange([&] { list->IndexOf(item, 0, 0); }, u"ArrayListImpl::IndexOf", u"start"));
}

TEST(ArrayListItems, InsertAtTheCountAppends) {
    InterfacePtr<ArrayList> list = ListOf({1, 2});
    // Index 2 is the count, the place after the last item. The inserts that follow go to the front
    // and into the middle, giving 0, 1, 9, 2, 3.
    list->Insert(2, Box(3));
    list->Insert(0, Box(0));
    list->Insert(2, Box(9));
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 9, 2, 3}));
    // Add returns the new item's index, which is the count before the call.
    EXPECT_EQ(list->Add(Box(4)), 5);
}

TEST(ArrayListItems, ItemsAreComparedByIdentity) {
    InterfacePtr<IObject> five = Box(5);
    // Equal in value to the first box but a different object, so searches must miss it.
    InterfacePtr<IObject> otherFive = Box(5);
    InterfacePtr<ArrayList> list = ListOf({1});
    list->Add(five);
    EXPECT_EQ(list->IndexOf(five), 1);
    EXPECT_EQ(list->IndexOf(otherFive), -1);
    EXPECT_FALSE(list->Contains(otherFive));
    // Removing an item that is not in the list is no error and changes nothing.
    list->Remove(otherFive);
    EXPECT_EQ(list->Count(), 2);
    // Another interface of the same object is the same item.
    EXPECT_TRUE(list->Contains(InterfacePtr<IComparable>(five.Get())));
    list->Remove(five);
    EXPECT_EQ(ItemsOf(list), (Values{1}));
}

TEST(ArrayListItems, NullItemsAreStoredAndFound) {
    InterfacePtr<ArrayList> list = ListOf({1});
    list->Add(nullptr);
    list->Add(Box(2));
    EXPECT_EQ(list->Count(), 3);
    // The null occupies index 1, between the two boxes, and moves the 2 to index 2.
    EXPECT_TRUE(list->Item(1).IsEmpty());
    EXPECT_EQ(list->IndexOf(nullptr), 1);
    // Takes out the stored null; the list does not treat null as "nothing to remove".
    list->Remove(nullptr);
    EXPECT_EQ(ItemsOf(list), (Values{1, 2}));
}

TEST(ArrayListItems, ItemsHoldTheirReferenceUntilRemovedOrCleared) {
    InterfacePtr<IObject> item = Box(1);
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    list->Add(item);
    list->Add(item);
    // AddRef returns the new count, so one less is the count before the call, including one
    // reference for each of the two slots. The Release that follows undoes the probe.
    LONG held = item->AddRef() - 1;
    item->Release();
    list->RemoveAt(0);
    // RemoveAt gave back one reference and the probe adds one, so the count reads the same as
    // before.
    EXPECT_EQ(item->AddRef(), held);
    item->Release();
    list->Clear();
    // Clear gave back the second slot's reference, so with the probe the count is one below the
    // start.
    EXPECT_EQ(item->AddRef(), held - 1);
    item->Release();
}

TEST(ArrayListSearch, FirstAndLastIdenticalItems) {
    InterfacePtr<IObject> x = Box(7);
    InterfacePtr<ArrayList> list = ListOf({0, 1});
    list->Insert(0, x);
    list->Add(x);
    list->Add(Box(2));
    // x, 0, 1, x, 2
    EXPECT_EQ(list->IndexOf(x), 0);
    EXPECT_EQ(list->IndexOf(x, 1), 3);
    // A count of 2 covers indexes 1 and 2; a count of 3 reaches the x at index 3.
    EXPECT_EQ(list->IndexOf(x, 1, 2), -1);
    EXPECT_EQ(list->IndexOf(x, 1, 3), 3);
    EXPECT_EQ(list->LastIndexOf(x), 3);
    // Searches from index 2 down to 0, so the x at 3 is left out.
    EXPECT_EQ(list->LastIndexOf(x, 2), 0);
    // Count 0 looks at index 4 alone, count 1 at 4 and 3.
    EXPECT_EQ(list->LastIndexOf(x, 4, 0), -1);
    EXPECT_EQ(list->LastIndexOf(x, 4, 1), 3);
}

// LastIndexOf (item, start, count) examines count + 1 positions: start down to start - count.
TEST(ArrayListSearch, LastIndexOfExaminesCountPlusOnePositions) {
    InterfacePtr<IObject> x = Box(7);
    InterfacePtr<ArrayList> list = ListOfRange(1, 5);
    list->Insert(0, x);
    // From 5, a count of 5 reaches down to index 0, where x is; a count of 4 stops at index 1.
    EXPECT_EQ(list->LastIndexOf(x, 5, 5), 0);
    EXPECT_EQ(list->LastIndexOf(x, 5, 4), -1);
}

TEST(ArrayListRanges, RemoveRangeReverseAndInsertRange) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 8);
    // The second argument is a count, not an end index: 2, 3 and 4 go.
    list->RemoveRange(2, 3);
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 5, 6, 7}));
    // Turns the three items at 1 to 3 round and leaves both ends in place.
    list->Reverse(1, 3);
    EXPECT_EQ(ItemsOf(list), (Values{0, 6, 5, 1, 7}));
    list->Reverse();
    EXPECT_EQ(ItemsOf(list), (Values{7, 1, 5, 6, 0}));
    list->InsertRange(2, ListOf({10, 11}));
    EXPECT_EQ(ItemsOf(list), (Values{7, 1, 10, 11, 5, 6, 0}));
    // 7 is the count, so the item goes to the end.
    list->InsertRange(7, ListOf({12}));
    // A count of 0 at a valid start is allowed and removes nothing.
    list->RemoveRange(0, 0);
    EXPECT_EQ(ItemsOf(list), (Values{7, 1, 10, 11, 5, 6, 0, 12}));
}

TEST(ArrayListRanges, SetRangeOverwritesAndMayRaiseTheCount) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 4);
    list->SetRange(1, ListOf({10, 11}));
    EXPECT_EQ(ItemsOf(list), (Values{0, 10, 11, 3}));
    // Overwrites index 3 and writes 4 and 5 behind it, which raises the count from 4 to 6.
    list->SetRange(3, ListOf({12, 13, 14}));
    EXPECT_EQ(ItemsOf(list), (Values{0, 10, 11, 12, 13, 14}));
    EXPECT_EQ(list->Capacity(), 16);
    // SetRange never grows the storage: 6 + 11 items would not fit.
    EXPECT_TRUE(ThrowsOutOfRange([&] { list->SetRange(5, ListOfRange(0, 12)); },
                                 u"ArrayListImpl::SetRange", u"collection"));
    // Eleven items at positions 5 to 15 fill the 16 slots exactly; twelve would need 17.
    list->SetRange(5, ListOfRange(0, 11));
    EXPECT_EQ(list->Count(), 16);
}

// The collection's items are taken before anything moves, so a list can be added, inserted or
// set into itself.
TEST(ArrayListRanges, AListIntoItself) {
    InterfacePtr<ArrayList> added = ListOf({1, 2});
    // The loop has to end at the two items present at the call, not run on after the ones it adds.
    added->AddRange(added);
    EXPECT_EQ(ItemsOf(added), (Values{1, 2, 1, 2}));

    InterfacePtr<ArrayList> inserted = ListOf({1, 2, 3});
    // The items behind index 1 move up to make room. Reading the source after that move would pick
    // up shifted slots instead of 1, 2, 3.
    inserted->InsertRange(1, inserted);
    EXPECT_EQ(ItemsOf(inserted), (Values{1, 1, 2, 3, 2, 3}));

    InterfacePtr<ArrayList> set = ListOf({1, 2, 3});
    // Copying slot by slot in place would read back what it had just written and give 1, 1, 1, 1.
    set->SetRange(1, set);
    EXPECT_EQ(ItemsOf(set), (Values{1, 1, 2, 3}));
}

TEST(ArrayListRanges, CreationFromACollectionAddsItsItems) {
    // The capacity is the default of 16, not the three items of the source collection.
    InterfacePtr<ArrayList> list = ArrayListImpl::Create(ListOf({3, 1, 2}));
    EXPECT_EQ(ItemsOf(list), (Values{3, 1, 2}));
    EXPECT_EQ(list->Capacity(), 16);
}

TEST(ArrayListCopy, CopyToGivesEachArraySlotAReference) {
    InterfacePtr<ArrayList> list = ListOf({1, 2, 3});
    Array<InterfacePtr<IObject>> array(5);
    // The first item goes to slot 1, so slots 0 and 4 must stay empty.
    list->CopyTo(array, 1);
    EXPECT_TRUE(array[0].IsEmpty());
    EXPECT_EQ(ValueOf(array[1]), 1);
    EXPECT_EQ(ValueOf(array[3]), 3);
    EXPECT_TRUE(array[4].IsEmpty());
    // The array holds references of its own, so its items outlive the list's.
    list->Clear();
    EXPECT_EQ(ValueOf(array[2]), 2);
    // The second item would go to slot 5 of an array of five. The error names Array, which does
    // the bounds check, and not the list.
    EXPECT_TRUE(ThrowsOutOfRange([&] { ListOf({1, 2})->CopyTo(array, 4); }, u"Array", u"index"));
    EXPECT_TRUE(ThrowsOutOfRange([&] { ListOf({1})->CopyTo(array, -1); }, u"Array", u"index"));
}

TEST(ArrayListCopy, CloneCopiesItemsAndCapacityIntoANewList) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 3);
    list->SetCapacity(40);
    InterfacePtr<ArrayList> copy(InterfacePtr<ICloneable>(list.Get())->Clone());
    EXPECT_EQ(copy->Capacity(), 40);
    EXPECT_EQ(ItemsOf(copy), (Values{0, 1, 2}));
    // The copy is shallow: both lists hold the same objects, each in its own storage, so the
    // RemoveAt below leaves the copy's three items alone.
    EXPECT_EQ(copy->Item(1).Get(), list->Item(1).Get());
    list->RemoveAt(0);
    EXPECT_EQ(copy->Count(), 3);

    InterfacePtr<ArrayList> empty = ArrayListImpl::Create();
    // A capacity of 0 is cloned as it is, and the clone must still be able to grow from it.
    empty->SetCapacity(0);
    InterfacePtr<ArrayList> emptyCopy(InterfacePtr<ICloneable>(empty.Get())->Clone());
    EXPECT_EQ(emptyCopy->Capacity(), 0);
    emptyCopy->Add(nullptr);
    EXPECT_EQ(emptyCopy->Count(), 1);
}

TEST(ArrayListSort, SortsThroughIComparable) {
    InterfacePtr<ArrayList> list = ListOf({5, -3, 9, 0, 5, 2, -7});
    list->Sort();
    EXPECT_EQ(ItemsOf(list), (Values{-7, -3, 0, 2, 5, 5, 9}));

    InterfacePtr<ArrayList> part = ListOf({9, 8, 7, 6, 5, 4});
    // Sorts the 8, 7 and 6 at indexes 1 to 3; the items around them stay although they are out of
    // order.
    part->Sort(1, 3, nullptr);
    EXPECT_EQ(ItemsOf(part), (Values{9, 6, 7, 8, 5, 4}));
    // A start equal to the count is accepted when there is nothing to sort.
    part->Sort(6, 0, nullptr);
    EXPECT_EQ(ItemsOf(part), (Values{9, 6, 7, 8, 5, 4}));

    // Strings are sorted by the same call: the order comes from the items' own IComparable.
    InterfacePtr<ArrayList> words = ArrayListImpl::Create();
    for (const WCHAR* word : {u"pear", u"apple", u"fig"}) {
        words->Add(Box(word));
    }
    words->Sort();
    EXPECT_EQ(String::FromObject(words->Item(0)), u"apple");
    EXPECT_EQ(String::FromObject(words->Item(2)), u"pear");
}

TEST(ArrayListSort, NullItemsOrderFirst) {
    InterfacePtr<ArrayList> list = ListOf({3, 1});
    // A null has no IComparable to ask, so the sort has to place it by a rule of its own, before
    // all other items.
    list->Add(nullptr);
    list->Sort();
    EXPECT_TRUE(list->Item(0).IsEmpty());
    EXPECT_EQ(ValueOf(list->Item(1)), 1);
    EXPECT_EQ(ValueOf(list->Item(2)), 3);
}

// A failing comparison must not lose or duplicate a reference: the list still holds each of
// its items once.
TEST(ArrayListSort, AFailingComparisonThrowsAndKeepsEveryItem) {
    struct Case {
        const char* name;
        InterfacePtr<ArrayList> list;
        bool invalidCast;
    };
    // Forty numbers in descending order give the sort items to move, and the text in the middle
    // cannot be compared with them.
    InterfacePtr<ArrayList> mixed = ListOfRange(0, 40);
    mixed->Reverse();
    mixed->Insert(20, Box(u"text"));
    InterfacePtr<ArrayList> uncomparable = ArrayListImpl::Create();
    for (int i = 0; i < 40; ++i) {
        // A list object offers no IComparable, so these comparisons must fail with an invalid
        // cast.
        uncomparable->Add(ArrayListImpl::Create());
    }
    const Case cases[] = {{"items without IComparable", uncomparable, true},
                          {"an item of another type", mixed, false}};
    for (const Case& c : cases) {
        // Plain pointers are enough for the comparison, since the list itself holds the
        // references.
        std::vector<IObject*> before;
        for (LONG i = 0; i < c.list->Count(); ++i) {
            before.push_back(c.list->Item(i));
        }
        InterfacePtr<IException> error = CatchException([&] { c.list->Sort(); });
        ASSERT_FALSE(error.IsEmpty()) << c.name;
        // For the mixed list it is enough that some exception comes; its type is left open.
        if (c.invalidCast) {
            EXPECT_FALSE(TryQuery<IInvalidCastException>(error).IsEmpty()) << c.name;
        }
        std::vector<IObject*> after;
        for (LONG i = 0; i < c.list->Count(); ++i) {
            after.push_back(c.list->Item(i));
        }
        // A sort that breaks off may leave the items in any order, so both sides are sorted by
        // address. A lost or doubled item would still make them differ.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before) << c.name;
    }
}

TEST(ArrayListSort, ComparersAreRefused) {
    InterfacePtr<ArrayList> list = ListOf({2, 1});
    InterfacePtr<IComparer> comparer = Comparer::Create();
    EXPECT_TRUE(ThrowsMessage([&] { list->Sort(0, 2, comparer); },
                              u"Passing a comparer is currently not supported."));
    // The sort runs again to look at the exception's type, as the check above covers its text.
    EXPECT_FALSE(TryQuery<INotSupportedException>(CatchException([&] {
                     list->Sort(0, 2, comparer);
                 })).IsEmpty());
    // The comparer is refused before the arguments are checked.
    EXPECT_TRUE(ThrowsMessage([&] { list->Sort(-1, 2, comparer); },
                              u"Passing a comparer is currently not supported."));
    // The form that takes just a comparer is refused even for null, unlike the form with start and
    // count, which sorts when the comparer is null.
    for (IComparer* any : {comparer.Get(), static_cast<IComparer*>(nullptr)}) {
        EXPECT_TRUE(
            ThrowsMessage([&] { list->Sort(any); }, u"ArrayListImpl::Sort is not implemented"));
    }
    // None of the refused calls has sorted the two items.
    EXPECT_EQ(ItemsOf(list), (Values{2, 1}));
}

TEST(ArrayListTypes, ClassesAreRegisteredUnderTheirNames) {
    InterfacePtr<ArrayList> list = ListOf({1});
    struct Case {
        InterfacePtr<IObject> object;
        const WCHAR* name;
    };
    // The range and the enumerator have types of their own and must not report the list's name.
    const Case cases[] = {{list, u"ArrayListImpl"},
                          {list->GetRange(0, 1), u"ArrayListRange"},
                          {list->GetEnumerator(), u"ArrayListEnum"},
                          {Comparer::Create(), u"Comparer"}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetTypeOf(c.object)->GetName(), c.name);
    }
    EXPECT_FALSE(list->IsFixedSize());
    EXPECT_FALSE(list->IsReadOnly());
    EXPECT_FALSE(TryQuery<ICloneable>(list).IsEmpty());
    EXPECT_FALSE(TryQuery<IEnumerable>(list).IsEmpty());
}

} // namespace
