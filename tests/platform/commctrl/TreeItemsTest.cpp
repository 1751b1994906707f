// Inserting, reading, walking and deleting tree items.
#include "ControlParent.h"

#include <gtest/gtest.h>

namespace platform::commctrl::testing {
namespace {

using Texts = std::vector<std::u16string>;

// Every test gets a new, empty tree. Building notices stay recorded, so a test that counts them
// has to call Take first.
class TreeItems : public ::testing::Test {
protected:
    ControlParent parent;
    HWND tree = parent.CreateTree(TVS_HASBUTTONS | TVS_HASLINES);
};

TEST_F(TreeItems, SiblingsFollowTheInsertAfterValue) {
    struct Case {
        const char* name;
        // Each step inserts its text after: 0 last, 1 root, 2 first, 3 sorted, 4 the first item.
        std::vector<std::pair<std::u16string, int>> steps;
        Texts order;
    };
    // In "first", "b" goes in front of "a" and "c" then goes to the end, giving b, a, c. In
    // "sorted", "B" lands between "a" and "m", so case is ignored; by character code it would come
    // before "a".
    const Case cases[] = {
        {"last", {{u"a", 0}, {u"b", 0}, {u"c", 0}}, {u"a", u"b", u"c"}},
        {"root means last", {{u"a", 1}, {u"b", 1}, {u"c", 1}}, {u"a", u"b", u"c"}},
        {"first", {{u"a", 2}, {u"b", 2}, {u"c", 0}}, {u"b", u"a", u"c"}},
        {"sorted", {{u"m", 3}, {u"B", 3}, {u"z", 3}, {u"a", 3}}, {u"a", u"B", u"m", u"z"}},
        {"after an item", {{u"a", 0}, {u"c", 0}, {u"b", 4}}, {u"a", u"b", u"c"}},
    };
    // The position in this array is the step's number, 0 to 3. Number 4 has no constant and is
    // resolved to a handle in the loop.
    const HTREEITEM kinds[] = {TVI_LAST, TVI_ROOT, TVI_FIRST, TVI_SORT};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tree, so each has to start by emptying it.
        SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
        HTREEITEM first = nullptr;
        for (const auto& [text, kind] : c.steps) {
            HTREEITEM item = Insert(tree, TVI_ROOT, text, kind == 4 ? first : kinds[kind]);
            ASSERT_NE(item, nullptr);
            // Keeps the item inserted first, wherever it ends up. A step of kind 4 therefore needs
            // a step before it.
            first = first == nullptr ? item : first;
        }
        EXPECT_EQ(Walk(tree, Next(tree, TVGN_ROOT), TVGN_NEXT), c.order);
    }
}

TEST_F(TreeItems, SeriesAndSplitsInsertedAfterRootKeepTheirOrder) {
    HTREEITEM first = Insert(tree, TVI_ROOT, u"+T1", TVI_ROOT);
    // TVI_ROOT as the insert-after value means "last" below an item too, and not "at the top
    // level".
    Insert(tree, first, u"S1", TVI_ROOT);
    Insert(tree, first, u"S2", TVI_ROOT);
    HTREEITEM second = Insert(tree, TVI_ROOT, u"+T2", TVI_ROOT);
    Insert(tree, second, u"S1", TVI_ROOT);
    EXPECT_EQ(Walk(tree, Next(tree, TVGN_ROOT), TVGN_NEXT), (Texts{u"+T1", u"+T2"}));
    EXPECT_EQ(Walk(tree, Next(tree, TVGN_CHILD, first), TVGN_NEXT), (Texts{u"S1", u"S2"}));
    EXPECT_EQ(Next(tree, TVGN_PARENT, Next(tree, TVGN_CHILD, second)), second);
    // A root item has no parent, and the answer is null, not TVI_ROOT.
    EXPECT_EQ(Next(tree, TVGN_PARENT, first), nullptr);
    // Two roots and three children: the count takes in all levels, even under collapsed items.
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 5);
}

TEST_F(TreeItems, VisibleWalkSkipsTheChildrenOfCollapsedItems) {
    HTREEITEM a = Insert(tree, TVI_ROOT, u"a");
    HTREEITEM a1 = Insert(tree, a, u"a1");
    Insert(tree, a1, u"a1x");
    Insert(tree, a, u"a2");
    HTREEITEM b = Insert(tree, TVI_ROOT, u"b");
    Insert(tree, b, u"b1");
    // Nothing is expanded yet, so only the roots are shown.
    EXPECT_EQ(Walk(tree, Next(tree, TVGN_FIRSTVISIBLE), TVGN_NEXTVISIBLE), (Texts{u"a", u"b"}));

    ASSERT_TRUE(Expand(tree, a, TVE_EXPAND));
    ASSERT_TRUE(Expand(tree, a1, TVE_EXPAND));
    // "b" was not expanded, so "b1" is still left out.
    EXPECT_EQ(Walk(tree, Next(tree, TVGN_FIRSTVISIBLE), TVGN_NEXTVISIBLE),
              (Texts{u"a", u"a1", u"a1x", u"a2", u"b"}));
    // Going back, the walk enters the deepest shown item: before "a2" comes "a1x", not "a1".
    EXPECT_EQ(Walk(tree, b, TVGN_PREVIOUSVISIBLE), (Texts{u"b", u"a2", u"a1x", u"a1", u"a"}));
    EXPECT_EQ(TextOf(tree, Next(tree, TVGN_LASTVISIBLE)), u"b");

    ASSERT_TRUE(Expand(tree, a, TVE_COLLAPSE));
    // "a1" is itself still expanded, but that does not count once an item above it is collapsed.
    EXPECT_EQ(Walk(tree, Next(tree, TVGN_FIRSTVISIBLE), TVGN_NEXTVISIBLE), (Texts{u"a", u"b"}));
    // A hidden item has no visible neighbours.
    EXPECT_EQ(Next(tree, TVGN_NEXTVISIBLE, a1), nullptr);
}

TEST_F(TreeItems, ItemsReadBackWhatWasStored) {
    HTREEITEM item = Insert(tree, TVI_ROOT, u"Series", TVI_LAST, 42);
    TVITEMW change{};
    // TVIF_PARAM is left out, so the 42 given at insertion must survive the change.
    change.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_TEXT;
    change.hItem = item;
    change.iImage = 3;
    change.iSelectedImage = 4;
    std::u16string text = u"Renamed";
    change.pszText = text.data();
    ASSERT_TRUE(SendMessageW(tree, TVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&change)));

    // Filled with "x", so a terminator can come only from the control. Four units hold three
    // characters and the end: "Renamed" is cut to "Ren".
    WCHAR small[4] = {u'x', u'x', u'x', u'x'};
    TVITEMW read{};
    read.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM | TVIF_CHILDREN;
    read.hItem = item;
    read.pszText = small;
    read.cchTextMax = 4;
    ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_EQ(std::u16string(small), u"Ren"); // cut to the buffer, terminated
    EXPECT_EQ(read.iImage, 3);
    EXPECT_EQ(read.iSelectedImage, 4);
    EXPECT_EQ(read.lParam, 42);
    EXPECT_EQ(read.cChildren, 0);
}

TEST_F(TreeItems, BadHandlesAreRefused) {
    HTREEITEM item = Insert(tree, TVI_ROOT, u"a");
    HTREEITEM stranger = Insert(tree, TVI_ROOT, u"b");
    // Goes away together with its parent below, which shows that a child's handle dies too.
    HTREEITEM child = Insert(tree, item, u"child");
    // After an item that is no sibling, under a parent that does not exist, and no record.
    EXPECT_EQ(Insert(tree, item, u"x", stranger), nullptr);
    EXPECT_EQ(Insert(tree, reinterpret_cast<HTREEITEM>(0x1234), u"x"), nullptr);
    EXPECT_EQ(SendMessageW(tree, TVM_INSERTITEMW, 0, 0), 0);

    ASSERT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
    // TextOf gives this marker when the tree does not know the handle.
    EXPECT_EQ(TextOf(tree, child), u"<none>");
    EXPECT_FALSE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(item)));
    EXPECT_FALSE(Expand(tree, item, TVE_EXPAND));
    EXPECT_EQ(Next(tree, TVGN_NEXT, item), nullptr);
    EXPECT_EQ(Insert(tree, item, u"orphan"), nullptr);
    // A left edge of -1 is how ItemRect tells that there is no rectangle.
    EXPECT_EQ(ItemRect(tree, item, true).left, -1);
    // The mask stays 0, so no field is asked for and only the dead handle can make the call fail.
    TVITEMW read{};
    read.hItem = item;
    EXPECT_FALSE(SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read)));
    EXPECT_FALSE(SendMessageW(tree, TVM_GETITEMW, 0, 0));
    // Handles are never given out again, even by another tree.
    HWND other = parent.CreateTree(0);
    EXPECT_NE(Insert(other, TVI_ROOT, u"new"), item);
    // "stranger" is still alive in the first tree, but a handle is valid only in the tree that
    // gave it out.
    EXPECT_EQ(TextOf(other, stranger), u"<none>");
}

TEST_F(TreeItems, DeletingReportsEveryItemChildrenFirst) {
    // The last argument is the item's lParam. It numbers the items 1 to 5 in the order of
    // insertion, so the notices can be matched without their text.
    HTREEITEM a = Insert(tree, TVI_ROOT, u"a", TVI_LAST, 1);
    HTREEITEM a1 = Insert(tree, a, u"a1", TVI_LAST, 2);
    HTREEITEM a1x = Insert(tree, a1, u"a1x", TVI_LAST, 3);
    HTREEITEM a2 = Insert(tree, a, u"a2", TVI_LAST, 4);
    Insert(tree, TVI_ROOT, u"b", TVI_LAST, 5);
    // The parent reads the tree while each item goes: what it sees stays consistent.
    std::vector<Texts> rootsSeen;
    // Calls back into the tree in the middle of a deletion, once for each notice, so rootsSeen
    // lines up with the deleted items by index.
    parent.SetAnswer([&](NMHDR& header) {
        if (header.code == TVN_DELETEITEMW) {
            rootsSeen.push_back(Walk(tree, Next(tree, TVGN_ROOT), TVGN_NEXT));
        }
        return 0;
    });
    parent.Take();
    ASSERT_TRUE(SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a)));
    std::vector<Notice> deleted = parent.Take({TVN_DELETEITEMW});
    ASSERT_EQ(deleted.size(), 4u);
    // Children come before their parent and siblings in their order: "a1x" before "a1", then "a2",
    // and "a" last.
    const HTREEITEM order[] = {a1x, a1, a2, a};
    const LPARAM params[] = {3, 2, 4, 1};
    for (std::size_t i = 0; i < deleted.size(); ++i) {
        EXPECT_EQ(deleted[i].oldItem, order[i]);
        EXPECT_EQ(deleted[i].oldParam, params[i]);
        // "a" is already gone from the root list at the first notice, although its own notice is
        // the last of the four.
        EXPECT_EQ(rootsSeen[i], (Texts{u"b"}));
    }
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 1);

    // Destroying the tree reports what is left.
    DestroyWindow(tree);
    // Only "b" was left.
    EXPECT_EQ(parent.Take({TVN_DELETEITEMW}).size(), 1u);
}

} // namespace
} // namespace platform::commctrl::testing
