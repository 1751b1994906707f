/*
 * Checks the list that GetRange returns: a window onto a base list, made of an offset and a count,
 * without items of its own. Calls on the range take and return range indexes and act on the base
 * list at the offset, and adding or removing through the range changes its count as well. A change
 * made directly to the base leaves the window where it was, so it then shows other items or, once
 * the base is too short for it, fails.
 */
#include "collections/ArrayListImpl.h"
#include "tests/collections/CollectionTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

#include <functional>

using namespace collectiontesting;
using testsupport::ThrowsMessage;
using testsupport::ThrowsOutOfRange;
using Values = std::vector<LONG>;

namespace {

// Compared as a whole message, so the space before the colon counts too.
const WCHAR* const rangeError = u"List range error : base list modified while using range";

TEST(ArrayListRange, IsALiveViewOfTheBaseList) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 6);
    InterfacePtr<ArrayList> range = list->GetRange(2, 3);
    EXPECT_EQ(range->Count(), 3);
    EXPECT_EQ(ItemsOf(range), (Values{2, 3, 4}));
    EXPECT_EQ(ValuesOf(range), (Values{2, 3, 4}));
    // Base index 3 is range index 1.
    list->SetRange(3, ListOf({30}));
    EXPECT_EQ(ItemsOf(range), (Values{2, 30, 4}));
    // The base list's 16 slots less the offset of 2.
    EXPECT_EQ(range->Capacity(), 14);
    EXPECT_FALSE(range->IsFixedSize());
    EXPECT_FALSE(range->IsReadOnly());
}

TEST(ArrayListRange, ChangesGoToTheBaseList) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 6);
    InterfacePtr<ArrayList> range = list->GetRange(2, 3);
    range->Insert(1, Box(20));
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 2, 20, 3, 4, 5}));
    range->RemoveAt(0);
    EXPECT_EQ(ItemsOf(range), (Values{20, 3, 4}));
    range->Reverse();
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 4, 3, 20, 5}));
    range->Sort();
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 3, 4, 20, 5}));
    range->Reverse(1, 2);
    EXPECT_EQ(ItemsOf(range), (Values{3, 20, 4}));
    // Sorts 3 and 20 alone; 4 stays behind them although it is smaller than 20.
    range->Sort(0, 2, nullptr);
    // Index 3 is the range's count, so the items go to its end, which is still before the base
    // list's 5.
    range->InsertRange(3, ListOf({21, 22}));
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 3, 20, 4, 21, 22, 5}));
    range->RemoveRange(1, 3);
    EXPECT_EQ(ItemsOf(range), (Values{3, 22}));
    range->Clear();
    EXPECT_EQ(range->Count(), 0);
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 5}));
}

// Adding to a range puts the item at the end of the range, where the range's index says it
// is, not at the end of the base list.
TEST(ArrayListRange, AddAppendsToTheRange) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 6);
    InterfacePtr<ArrayList> range = list->GetRange(1, 2);
    InterfacePtr<IObject> added = Box(10);
    // 2 is the range index; in the base list the item stands at 3.
    EXPECT_EQ(range->Add(added), 2);
    EXPECT_EQ(range->Item(2).Get(), added.Get());
    range->AddRange(ListOf({11, 12}));
    EXPECT_EQ(ItemsOf(range), (Values{1, 2, 10, 11, 12}));
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 2, 10, 11, 12, 3, 4, 5}));
    // The error carries the range's own method name, not that of the base list.
    EXPECT_TRUE(
        ThrowsNull([&] { range->AddRange(nullptr); }, u"ArrayListRange::AddRange", u"collection"));
}

TEST(ArrayListRange, SearchesGiveRangeIndexes) {
    InterfacePtr<IObject> x = Box(7);
    InterfacePtr<ArrayList> list = ListOfRange(0, 8);
    list->SetRange(1, ListOf({0}));
    list->Insert(3, x);
    list->Insert(6, x);
    // 0 0 1 x 2 3 x 4 5 6 7; the range covers 1 x 2 3 x 4
    InterfacePtr<ArrayList> range = list->GetRange(2, 6);
    InterfacePtr<IObject> first = list->Item(0);
    // x stands at base positions 3 and 6, which a range starting at 2 reports as 1 and 4.
    EXPECT_EQ(range->IndexOf(x), 1);
    EXPECT_EQ(range->IndexOf(x, 2), 4);
    // Looks at range indexes 2 and 3 and stops just short of the second x.
    EXPECT_EQ(range->IndexOf(x, 2, 2), -1);
    EXPECT_EQ(range->LastIndexOf(x), 4);
    EXPECT_EQ(range->LastIndexOf(x, 3), 1);
    // A count of 0 still examines the start position itself: 5 misses, 4 hits.
    EXPECT_EQ(range->LastIndexOf(x, 5, 0), -1);
    EXPECT_EQ(range->LastIndexOf(x, 4, 0), 4);
    // Items of the base list outside the range are not found, and a miss is -1 whatever the
    // range's offset.
    EXPECT_EQ(range->IndexOf(first), -1);
    EXPECT_FALSE(range->Contains(first));
    EXPECT_EQ(range->LastIndexOf(first), -1);
    // Does nothing, although the base list holds the item at a place before the range.
    range->Remove(first);
    EXPECT_EQ(range->Count(), 6);
    // Takes out the first x, at 1, which moves the other from 4 to 3.
    range->Remove(x);
    EXPECT_EQ(range->Count(), 5);
    EXPECT_EQ(range->IndexOf(x), 3);
}

TEST(ArrayListRange, TheEnumeratorStopsAtTheRangesEnd) {
    // No pointer to the base list is kept here, so the range has to keep its base alive.
    InterfacePtr<ArrayList> range = ListOfRange(0, 6)->GetRange(1, 2);
    InterfacePtr<IEnumerator> items = range->GetEnumerator();
    EXPECT_EQ(ValuesOf(items), (Values{1, 2}));
    // The base list still has items 3 to 5 after the range, yet Current must not hand them out
    // once the enumeration has ended.
    EXPECT_TRUE(ThrowsOutOfRange([&] { items->Current(); }, u"ArrayListImpl::Item", u"index"));
    // Two slots for two items: copying past the range's end would overrun the array.
    Array<InterfacePtr<IObject>> array(2);
    range->CopyTo(array, 0);
    EXPECT_EQ(ValueOf(array[0]), 1);
    EXPECT_EQ(ValueOf(array[1]), 2);
}

TEST(ArrayListRange, RangesOfRangesAndClones) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 10);
    // The inner range starts at 2 + 1 = 3 of the list.
    InterfacePtr<ArrayList> inner = list->GetRange(2, 6)->GetRange(1, 3);
    EXPECT_EQ(ItemsOf(inner), (Values{3, 4, 5}));
    InterfacePtr<ArrayList> copy(InterfacePtr<ICloneable>(inner.Get())->Clone());
    // The clone is another range over the same list, with a count of its own. Removing 3 through
    // inner shortens inner to two items, while the copy still spans three positions and now shows
    // 4, 5 and 6.
    inner->RemoveAt(0);
    EXPECT_EQ(ItemsOf(copy), (Values{4, 5, 6}));
    EXPECT_EQ(ItemsOf(inner), (Values{4, 5}));
}

TEST(ArrayListRange, CapacityIsCountedFromTheOffset) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 6);
    InterfacePtr<ArrayList> range = list->GetRange(2, 3);
    // 30 slots from offset 2 on make 32 in the base list.
    range->SetCapacity(30);
    EXPECT_EQ(list->Capacity(), 32);
    EXPECT_EQ(range->Capacity(), 30);
    // The range refuses -1 itself; the 3 further down passes on as 3 + 2 = 5, too few for the base
    // list's six items.
    EXPECT_TRUE(ThrowsOutOfRange([&] { range->SetCapacity(-1); }, u"ArrayListRange::Capacity",
                                 u"capacity"));
    // The base list refuses a capacity below its count.
    EXPECT_TRUE(
        ThrowsOutOfRange([&] { range->SetCapacity(3); }, u"ArrayListImpl::Capacity", u"capacity"));
    // Trims the whole base list, down to its six items rather than the range's three.
    range->TrimToSize();
    EXPECT_EQ(list->Capacity(), 6);
}

// An empty range may stand just past the last item of its base list.
TEST(ArrayListRange, AnEmptyRangeAtTheEndOfTheBase) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 3);
    // GetRange refuses a start equal to the count, so an empty range at the end is made by taking
    // out its one item.
    InterfacePtr<ArrayList> range = list->GetRange(2, 1);
    range->RemoveAt(0);
    ASSERT_EQ(range->Count(), 0);
    InterfacePtr<IObject> item = list->Item(0);
    // ArrayListImpl refuses to search from a start equal to its count. Handing offset 2 on to a
    // list of two items would therefore throw, where an empty range has to answer with a plain
    // miss.
    EXPECT_EQ(range->IndexOf(item), -1);
    EXPECT_FALSE(range->Contains(item));
    EXPECT_EQ(range->LastIndexOf(item), -1);
    range->Remove(item);
    range->Clear();
    range->Reverse();
    range->Sort();
    EXPECT_FALSE(range->GetEnumerator()->MoveNext());
    range->Add(Box(9));
    EXPECT_EQ(ItemsOf(list), (Values{0, 1, 9}));
}

// One call that must throw, with the method and argument names the exception has to carry.
struct RangeCase {
    const char* name;
    std::function<void(ArrayList&)> operation;
    const WCHAR* method;
    const WCHAR* argument;
};

// A range of five items, 2 to 6 of a list of ten.
TEST(ArrayListRange, ArgumentChecksUseTheRangesCount) {
    InterfacePtr<IObject> x = Box(1);
    // Some of these arguments would be valid in the base list once the offset is added: Item(5)
    // would reach base item 7 and Item(-1) base item 1. The range therefore has to check against
    // its own count of five first. LastIndexOf from 3 with count 4 would examine five positions, 3
    // down to -1.
    const RangeCase cases[] = {
        {"Item", [](ArrayList& r) { r.Item(5); }, u"ArrayListRange::Item", u"idx"},
        {"Item -1", [](ArrayList& r) { r.Item(-1); }, u"ArrayListRange::Item", u"idx"},
        {"Insert", [&](ArrayList& r) { r.Insert(6, x); }, u"ArrayListRange::Insert", u"idx"},
        {"RemoveAt", [](ArrayList& r) { r.RemoveAt(5); }, u"ArrayListRange::RemoveAt", u"idx"},
        {"GetRange start", [](ArrayList& r) { r.GetRange(5, 0); }, u"ArrayListRange::GetRange",
         u"start"},
        {"GetRange count", [](ArrayList& r) { r.GetRange(1, 5); }, u"ArrayListRange::GetRange",
         u"count"},
        {"IndexOf start", [&](ArrayList& r) { r.IndexOf(x, 5, 0); }, u"ArrayListRange::IndexOf",
         u"start"},
        {"IndexOf count", [&](ArrayList& r) { r.IndexOf(x, 0, 6); }, u"ArrayListRange::IndexOf",
         u"count"},
        {"IndexOf from", [&](ArrayList& r) { r.IndexOf(x, 5); }, u"ArrayListRange::IndexOf",
         u"start"},
        {"InsertRange", [](ArrayList& r) { r.InsertRange(6, ListOf({1})); },
         u"ArrayListRange::InsertRange", u"idx"},
        {"LastIndexOf start", [&](ArrayList& r) { r.LastIndexOf(x, 6, 0); },
         u"ArrayListRange::LastIndexOf", u"start"},
        {"LastIndexOf count", [&](ArrayList& r) { r.LastIndexOf(x, 3, 4); },
         u"ArrayListRange::LastIndexOf", u"count"},
        {"LastIndexOf from", [&](ArrayList& r) { r.LastIndexOf(x, 5); },
         u"ArrayListRange::LastIndexOf", u"start"},
        {"RemoveRange", [](ArrayList& r) { r.RemoveRange(0, 6); }, u"ArrayListRange::RemoveRange",
         u"count"},
        {"Reverse", [](ArrayList& r) { r.Reverse(2, 4); }, u"ArrayListRange::Reverse", u"count"},
        {"SetRange", [](ArrayList& r) { r.SetRange(6, ListOf({1})); }, u"ArrayListRange::SetRange",
         u"idx"},
        {"Sort", [](ArrayList& r) { r.Sort(0, 6, nullptr); }, u"ArrayListRange::Sort", u"count"},
    };
    for (const RangeCase& c : cases) {
        // A new list for each case keeps a change made by one from reaching the next.
        InterfacePtr<ArrayList> list = ListOfRange(0, 10);
        InterfacePtr<ArrayList> range = list->GetRange(2, 5);
        EXPECT_TRUE(ThrowsOutOfRange([&] { c.operation(*range); }, c.method, c.argument)) << c.name;
        EXPECT_EQ(ItemsOf(range), (Values{2, 3, 4, 5, 6})) << c.name;
        EXPECT_EQ(list->Count(), 10) << c.name;
    }
}

// Every operation of a range over items 2 to 4 of a list of six fails once the list has been
// cleared.
TEST(ArrayListRange, EveryOperationFailsAfterTheBaseShrinks) {
    InterfacePtr<IObject> x = Box(1);
    // The arguments suit a range of three items, so they are not what fails. Sort with a comparer
    // pointer, which ArrayListImpl answers with "not implemented", has to give the range error
    // here as well.
    const std::function<void(ArrayList&)> operations[] = {
        [](ArrayList& r) { r.GetEnumerator(); },
        [](ArrayList& r) { r.Count(); },
        [](ArrayList& r) {
            // Five slots for three items, so that the array's size cannot be the cause of the
            // failure.
            Array<InterfacePtr<IObject>> array(5);
            r.CopyTo(array, 0);
        },
        [](ArrayList& r) { r.IsFixedSize(); },
        [](ArrayList& r) { r.IsReadOnly(); },
        [](ArrayList& r) { r.Item(0); },
        [&](ArrayList& r) { r.Add(x); },
        [](ArrayList& r) { r.Clear(); },
        [&](ArrayList& r) { r.Contains(x); },
        [&](ArrayList& r) { r.IndexOf(x); },
        [&](ArrayList& r) { r.Insert(0, x); },
        [&](ArrayList& r) { r.Remove(x); },
        [](ArrayList& r) { r.RemoveAt(0); },
        [](ArrayList& r) { r.SetCapacity(10); },
        [](ArrayList& r) { r.Capacity(); },
        [](ArrayList& r) { r.AddRange(ListOf({1})); },
        [](ArrayList& r) { r.GetRange(0, 1); },
        [&](ArrayList& r) { r.IndexOf(x, 0, 1); },
        [&](ArrayList& r) { r.IndexOf(x, 0); },
        [](ArrayList& r) { r.InsertRange(0, ListOf({1})); },
        [&](ArrayList& r) { r.LastIndexOf(x, 1, 1); },
        [&](ArrayList& r) { r.LastIndexOf(x, 1); },
        [&](ArrayList& r) { r.LastIndexOf(x); },
        [](ArrayList& r) { r.RemoveRange(0, 1); },
        [](ArrayList& r) { r.Reverse(0, 1); },
        [](ArrayList& r) { r.Reverse(); },
        [](ArrayList& r) { r.SetRange(0, ListOf({1})); },
        [](ArrayList& r) { r.Sort(0, 1, nullptr); },
        [](ArrayList& r) { r.Sort(); },
        [](ArrayList& r) { r.Sort(static_cast<IComparer*>(nullptr)); },
        [](ArrayList& r) { r.TrimToSize(); },
        [](ArrayList& r) { InterfacePtr<ICloneable>(&r)->Clone(); },
    };
    InterfacePtr<ArrayList> list = ListOfRange(0, 6);
    InterfacePtr<ArrayList> range = list->GetRange(2, 3);
    // The range still stands for positions 2 to 4, of a list that now has none.
    list->Clear();
    int index = 0;
    for (const auto& operation : operations) {
        EXPECT_TRUE(ThrowsMessage([&] { operation(*range); }, rangeError))
            << "operation " << index++;
    }
    // The adding and inserting calls failed before they reached the base list.
    EXPECT_EQ(list->Count(), 0);
}

TEST(ArrayListRange, ShrinkingBelowTheRangesEndIsAnError) {
    InterfacePtr<ArrayList> list = ListOfRange(0, 6);
    InterfacePtr<ArrayList> range = list->GetRange(2, 3);
    // Positions 2 to 4 need a base of five items: five remain here, four after the next removal.
    list->RemoveAt(5);
    EXPECT_EQ(range->Count(), 3);
    list->RemoveAt(0);
    EXPECT_TRUE(ThrowsMessage([&] { range->Count(); }, rangeError));
    // With five items the range works again: what counts is the base list's length, not whether it
    // was changed. The window now covers 3, 4 and the null.
    list->Add(nullptr);
    EXPECT_EQ(range->Count(), 3);
}

} // namespace
