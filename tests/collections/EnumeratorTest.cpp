/*
 * Pins down how list enumerators move, fail and copy themselves. Most tests build a short list
 * with ListOf, take its enumerator and compare what ValuesOf still finds with the expected
 * numbers, so the enumerator's position carries from one check to the next. The later tests wrap
 * an enumerator in EnumBase and expect the same movement through the wrapper. Errors are checked
 * by their type, message or parameter name as well as by the fact that something was thrown.
 */
#include "collections/ArrayListEnum.h"
#include "collections/ArrayListImpl.h"
#include "collections/Dictionary.h"
#include "collections/EnumBase.h"
#include "tests/collections/CollectionTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

#include <functional>

using namespace collectiontesting;
using testsupport::CatchException;
using testsupport::ThrowsMessage;
using testsupport::ThrowsOutOfRange;
using Values = std::vector<LONG>;

namespace {

const WCHAR* const modifiedMessage = u"Invalid operation : Enumerator cannot be used to modify "
                                     u"collection.";

TEST(ArrayListEnum, VisitsTheItemsInOrderAndStaysAtTheEnd) {
    InterfacePtr<ArrayList> list = ListOf({4, 5, 6});
    InterfacePtr<IEnumerator> items = list->GetEnumerator();
    EXPECT_EQ(ValuesOf(items), (Values{4, 5, 6}));
    // ValuesOf has used up the items. Further calls must go on returning false until Reset puts
    // the position before the first item again.
    EXPECT_FALSE(items->MoveNext());
    EXPECT_FALSE(items->MoveNext());
    items->Reset();
    EXPECT_EQ(ValuesOf(items), (Values{4, 5, 6}));
    EXPECT_FALSE(ArrayListImpl::Create()->GetEnumerator()->MoveNext());
}

TEST(ArrayListEnum, CurrentOutsideTheItemsIsTheListsIndexError) {
    InterfacePtr<IEnumerator> items = ListOf({1})->GetEnumerator();
    // A new enumerator stands before its first item, so Current has nothing to give until MoveNext
    // has returned true. The error names the list's own Item and its index parameter, and is the
    // same past the end.
    EXPECT_TRUE(ThrowsOutOfRange([&] { items->Current(); }, u"ArrayListImpl::Item", u"index"));
    ASSERT_TRUE(items->MoveNext());
    EXPECT_EQ(ValueOf(items->Current()), 1);
    EXPECT_FALSE(items->MoveNext());
    EXPECT_TRUE(ThrowsOutOfRange([&] { items->Current(); }, u"ArrayListImpl::Item", u"index"));
}

// One row of the table below: a change to make to the list, and whether an enumerator made earlier
// must refuse to work after it.
struct ChangeCase {
    const char* name;
    std::function<void(ArrayList&)> change;
    bool breaksEnumerators;
};

// Only Add (and so AddRange) and Clear change the version; the other changes let an
// enumerator go on over the changed list.
TEST(ArrayListEnum, OnlyAddAndClearStopEnumerators) {
    const ChangeCase cases[] = {
        {"Add", [](ArrayList& l) { l.Add(nullptr); }, true},
        {"AddRange", [](ArrayList& l) { l.AddRange(ListOf({9})); }, true},
        {"Clear", [](ArrayList& l) { l.Clear(); }, true},
        {"Insert", [](ArrayList& l) { l.Insert(0, Box(9)); }, false},
        {"InsertRange", [](ArrayList& l) { l.InsertRange(0, ListOf({9})); }, false},
        {"RemoveAt", [](ArrayList& l) { l.RemoveAt(3); }, false},
        {"RemoveRange", [](ArrayList& l) { l.RemoveRange(2, 2); }, false},
        {"SetRange", [](ArrayList& l) { l.SetRange(0, ListOf({9})); }, false},
        {"Reverse", [](ArrayList& l) { l.Reverse(); }, false},
        {"Sort", [](ArrayList& l) { l.Sort(); }, false},
        {"Capacity", [](ArrayList& l) { l.SetCapacity(50); }, false},
        {"TrimToSize", [](ArrayList& l) { l.TrimToSize(); }, false},
    };
    for (const ChangeCase& c : cases) {
        // Each change gets a fresh list and an enumerator already standing on position 0. The
        // removals leave at least the items 0 and 1, so the uses below still find an item at
        // position 1.
        InterfacePtr<ArrayList> list = ListOf({0, 1, 2, 3});
        InterfacePtr<IEnumerator> items = list->GetEnumerator();
        ASSERT_TRUE(items->MoveNext());
        c.change(*list);
        // These run in order on one enumerator. After a change that is let through, MoveNext goes
        // to position 1, Current reads it, Reset goes back before the start and Next reads
        // position 0. After Add or Clear each of them must throw, so even Reset does not revive
        // the enumerator.
        const std::function<void()> uses[] = {
            [&] { items->MoveNext(); },
            [&] { items->Current(); },
            [&] { items->Reset(); },
            [&] {
                void* out = nullptr;
                items->Next(IComparable::descriptor.iid, &out);
                if (out != nullptr) {
                    // Next hands out a reference that the caller owns, so it is released here.
                    static_cast<IComparable*>(out)->Release();
                }
            },
            [&] { InterfacePtr<ICloneable>(items.Get())->Clone(); },
        };
        for (const auto& use : uses) {
            if (c.breaksEnumerators) {
                EXPECT_TRUE(ThrowsMessage(use, modifiedMessage)) << c.name;
            } else {
                EXPECT_TRUE(CatchException(use).IsEmpty()) << c.name;
            }
        }
    }
}

TEST(ArrayListEnum, AnEnumeratorGoesOnOverAListChangedByInsert) {
    InterfacePtr<ArrayList> list = ListOf({1, 2, 3});
    InterfacePtr<IEnumerator> items = list->GetEnumerator();
    ASSERT_TRUE(items->MoveNext());
    // The list is now 0, 1, 2, 3 while the enumerator stays on position 0. Positions 1 and 2 hold
    // 1 and 2, so 1 comes up a second time, and 3 has moved to position 3, beyond the end the
    // enumerator knows.
    list->Insert(0, Box(0));
    // It visits the three positions it was made for.
    EXPECT_EQ(ValuesOf(items), (Values{1, 2}));
}

TEST(ArrayListEnum, NextQueriesTheItem) {
    InterfacePtr<ArrayList> list = ListOf({7});
    list->Add(nullptr);
    InterfacePtr<IEnumerator> items = list->GetEnumerator();
    void* out = nullptr;
    ASSERT_TRUE(items->Next(IComparable::descriptor.iid, &out));
    // Adopt takes over the reference Next gave out, so no Release is needed here.
    auto comparable = InterfacePtr<IComparable>::Adopt(static_cast<IComparable*>(out));
    EXPECT_EQ(comparable->CompareTo(Box(7)), 0);
    // Any non-null value will do: it shows that Next writes null for a null item and still returns
    // true, instead of leaving the variable alone.
    out = &out;
    ASSERT_TRUE(items->Next(IComparable::descriptor.iid, &out));
    EXPECT_EQ(out, nullptr);
    EXPECT_FALSE(items->Next(IComparable::descriptor.iid, &out));

    // Back to the boxed 7, which has no IList. At the end Next would just return false and query
    // nothing.
    items->Reset();
    InterfacePtr<IException> error =
        CatchException([&] { items->Next(IList::descriptor.iid, &out); });
    EXPECT_FALSE(TryQuery<IInvalidCastException>(error).IsEmpty());
}

TEST(ArrayListEnum, CloneKeepsThePosition) {
    InterfacePtr<IEnumerator> items = ListOf({1, 2, 3})->GetEnumerator();
    ASSERT_TRUE(items->MoveNext());
    InterfacePtr<IEnumerator> copy(InterfacePtr<ICloneable>(items.Get())->Clone());
    EXPECT_EQ(ValueOf(copy->Current()), 1);
    // Running the copy to its end must not move the original, which still stands on 1 below.
    EXPECT_EQ(ValuesOf(copy), (Values{2, 3}));
    EXPECT_EQ(ValueOf(items->Current()), 1);
}

TEST(ArrayListEnum, RequiresAnArrayListImpl) {
    // GetRange gives a list of another class, which Create must refuse.
    InterfacePtr<ArrayList> range = ListOf({1, 2})->GetRange(0, 1);
    EXPECT_TRUE(ThrowsMessage([&] { ArrayListEnum::Create(range, 0, 1); }, u"Bad class cast"));
}

TEST(ArrayListEnum, HoldsItsList) {
    // The list is a temporary that is gone after this line, so only the enumerator's own reference
    // can keep the items alive.
    InterfacePtr<IEnumerator> items = ListOf({1, 2})->GetEnumerator();
    EXPECT_EQ(ValuesOf(items), (Values{1, 2}));
}

TEST(EnumBase, ForwardsToTheInnerEnumerator) {
    InterfacePtr<IEnumerator> items = EnumBase::Create(ListOf({1, 2, 3})->GetEnumerator());
    EXPECT_EQ(GetTypeOf(items)->GetName(), u"EnumBase");
    EXPECT_EQ(ValuesOf(items), (Values{1, 2, 3}));
    items->Reset();
    ASSERT_TRUE(items->MoveNext());
    // The clone must be an EnumBase again, not the bare inner enumerator, with a position of its
    // own.
    InterfacePtr<IEnumerator> copy(InterfacePtr<ICloneable>(items.Get())->Clone());
    EXPECT_EQ(GetTypeOf(copy)->GetName(), u"EnumBase");
    EXPECT_EQ(ValuesOf(copy), (Values{2, 3}));
    EXPECT_EQ(ValueOf(items->Current()), 1);
}

TEST(EnumBase, CloneNeedsACloneableInnerEnumerator) {
    // A Dictionary's enumerator cannot be cloned. Wrapping it works, and only the attempt to clone
    // the wrapper ends in the cast error.
    InterfacePtr<IDictionary> dictionary = Dictionary::Create();
    InterfacePtr<IEnumerator> items = EnumBase::Create(dictionary->GetEnumerator());
    InterfacePtr<IException> error =
        CatchException([&] { InterfacePtr<ICloneable>(items.Get())->Clone(); });
    EXPECT_FALSE(TryQuery<IInvalidCastException>(error).IsEmpty());
}

} // namespace
