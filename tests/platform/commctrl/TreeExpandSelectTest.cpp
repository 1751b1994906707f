// Expanding, collapsing and selecting tree items, with their notifications, from messages,
// keys and the pen.
#include "ControlParent.h"

#include "platform/display/Keys.h"

#include <gtest/gtest.h>

namespace platform::commctrl::testing {
namespace {

using Codes = std::vector<UINT>;

// Builds the roots "a" and "b", with "a1" and "a2" under "a", everything collapsed and nothing
// selected. The tests tell the state of "a" from the item shown after it: "a1" when it is
// expanded, "b" when it is collapsed.
class TreeCommands : public ::testing::Test {
protected:
    TreeCommands() {
        a = Insert(tree, TVI_ROOT, u"a");
        a1 = Insert(tree, a, u"a1");
        a2 = Insert(tree, a, u"a2");
        b = Insert(tree, TVI_ROOT, u"b");
        // Drops notices from the building, so that tests see only what they cause.
        parent.Take();
    }

    HTREEITEM Caret() { return Next(tree, TVGN_CARET); }
    // True also when the item is already selected; false when the parent refuses the change.
    bool SelectItem(HTREEITEM item) {
        return SendMessageW(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(item)) != 0;
    }
    // Screen point inside the label of a shown item.
    POINT OnLabel(HTREEITEM item) {
        RECT label = ItemRect(tree, item, true);
        // ItemRect works in the tree's own coordinates while the pen uses the screen's, hence the
        // added kTop.
        return POINT{label.left + 2, ControlParent::kTop + (label.top + label.bottom) / 2};
    }

    // Declared before tree, whose initialiser needs it.
    ControlParent parent;
    HWND tree = parent.CreateTree(TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT);
    HTREEITEM a, a1, a2, b;
};

TEST_F(TreeCommands, ExpandingAndCollapsingNotifyBeforeAndAfter) {
    struct Step {
        UINT action;
        bool result;
        Codes codes;
        bool expandedAfter;
    };
    // The steps run on the same item, and each starts in the state the one before left. An empty
    // code list means that the call succeeds without telling the parent.
    const Step steps[] = {
        {TVE_EXPAND, true, {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}, true},
        {TVE_EXPAND, true, {}, true}, // already expanded: nothing to do
        {TVE_COLLAPSE, true, {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}, false},
        {TVE_TOGGLE, true, {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}, true},
        {TVE_TOGGLE, true, {TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW}, false},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Expand(tree, a, step.action), step.result);
        std::vector<Notice> notices = parent.Take({TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW});
        Codes codes;
        for (const Notice& notice : notices) {
            codes.push_back(notice.code);
            EXPECT_EQ(notice.newItem, a);
            // The action in the notice is the resolved direction: a toggle arrives as TVE_EXPAND
            // or TVE_COLLAPSE, never as TVE_TOGGLE.
            EXPECT_EQ(notice.action, step.expandedAfter ? TVE_EXPAND : TVE_COLLAPSE);
        }
        EXPECT_EQ(codes, step.codes);
        // The fields are filled by position; the fourth is the state mask, which asks for the
        // expanded bit alone.
        TVITEMW read{TVIF_STATE, a, 0, TVIS_EXPANDED, nullptr, 0, 0, 0, 0, 0};
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&read));
        EXPECT_EQ((read.state & TVIS_EXPANDED) != 0, step.expandedAfter);
    }
    // An item without children cannot expand.
    EXPECT_FALSE(Expand(tree, b, TVE_EXPAND));
    // The refusal comes before any notice, so the parent is not asked about an item that has
    // nothing to show.
    EXPECT_TRUE(parent.Take().empty());
}

TEST_F(TreeCommands, TheParentCanVetoAnExpansion) {
    parent.SetAnswer([](NMHDR& header) { return header.code == TVN_ITEMEXPANDINGW ? 1 : 0; });
    EXPECT_FALSE(Expand(tree, a, TVE_EXPAND));
    // The second notice is absent because the expansion did not happen, and "b" still follows "a"
    // directly.
    EXPECT_EQ(parent.TakeCodes(), Codes{TVN_ITEMEXPANDINGW});
    EXPECT_EQ(Next(tree, TVGN_NEXTVISIBLE, a), b);
    // Making a child visible needs the expansion the parent refuses.
    EXPECT_FALSE(SendMessageW(tree, TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(a2)));
}

TEST_F(TreeCommands, AnItemWithChildrenToComeExpandsAndMayFillItself) {
    TVINSERTSTRUCTW insert{};
    insert.hParent = TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_CHILDREN;
    // Claims children although none have been inserted, which is what lets the item expand at all.
    insert.item.cChildren = 1;
    auto lazy = reinterpret_cast<HTREEITEM>(
        SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
    // The child is inserted while the expansion is being announced, so it is already there when
    // the item opens. The 0 returned lets the expansion go on.
    parent.SetAnswer([&](NMHDR& header) {
        if (header.code == TVN_ITEMEXPANDINGW) {
            Insert(tree, lazy, u"filled");
        }
        return 0;
    });
    EXPECT_TRUE(Expand(tree, lazy, TVE_EXPAND));
    EXPECT_EQ(TextOf(tree, Next(tree, TVGN_NEXTVISIBLE, lazy)), u"filled");
}

TEST_F(TreeCommands, SelectionNotifiesOldAndNewInOrder) {
    ASSERT_TRUE(SelectItem(a));
    ASSERT_TRUE(SelectItem(b));
    ASSERT_TRUE(SelectItem(b)); // no change, no notification
    std::vector<Notice> notices = parent.Take({TVN_SELCHANGINGW, TVN_SELCHANGEDW});
    // Three calls give two pairs. The assertion also keeps the loop within the four expected
    // entries.
    ASSERT_EQ(notices.size(), 4u);
    const struct {
        UINT code;
        HTREEITEM oldItem;
        HTREEITEM newItem;
    } expected[] = {{TVN_SELCHANGINGW, nullptr, a},
                    {TVN_SELCHANGEDW, nullptr, a},
                    {TVN_SELCHANGINGW, a, b},
                    {TVN_SELCHANGEDW, a, b}};
    for (std::size_t i = 0; i < notices.size(); ++i) {
        EXPECT_EQ(notices[i].code, expected[i].code);
        EXPECT_EQ(notices[i].oldItem, expected[i].oldItem);
        EXPECT_EQ(notices[i].newItem, expected[i].newItem);
        // A selection made by message has no known cause; the key and pen tests get other values
        // here.
        EXPECT_EQ(notices[i].action, static_cast<UINT>(TVC_UNKNOWN));
    }
    EXPECT_EQ(Caret(), b);

    // With the first notice refused, the second does not come and the caret stays on "b".
    parent.SetAnswer([](NMHDR& header) { return header.code == TVN_SELCHANGINGW ? 1 : 0; });
    EXPECT_FALSE(SelectItem(a));
    EXPECT_EQ(Caret(), b);
    EXPECT_EQ(parent.TakeCodes(), Codes{TVN_SELCHANGINGW});
}

TEST_F(TreeCommands, SelectingAHiddenItemExpandsItsParent) {
    ASSERT_TRUE(SelectItem(a2));
    // The expansion is nested in the selection: the parent is asked about the new selection first,
    // then "a" opens to show "a2", and only then is the selection reported as done.
    EXPECT_EQ(parent.TakeCodes(),
              (Codes{TVN_SELCHANGINGW, TVN_ITEMEXPANDINGW, TVN_ITEMEXPANDEDW, TVN_SELCHANGEDW}));
    EXPECT_EQ(Next(tree, TVGN_NEXTVISIBLE, a), a1);
}

TEST_F(TreeCommands, CollapsingMovesTheSelectionOutOfTheHiddenItems) {
    Expand(tree, a, TVE_EXPAND);
    SelectItem(a2);
    // The expansion and the selection above sent the same codes as are compared below, so they
    // must be dropped here.
    parent.Take();
    ASSERT_TRUE(Expand(tree, a, TVE_COLLAPSE));
    EXPECT_EQ(Caret(), a);
    // Here the nesting is the other way round: the caret moves from "a2" up to "a" between the two
    // notices of the collapse, so it is not on a hidden item once that is complete.
    EXPECT_EQ(parent.TakeCodes(),
              (Codes{TVN_ITEMEXPANDINGW, TVN_SELCHANGINGW, TVN_SELCHANGEDW, TVN_ITEMEXPANDEDW}));
}

TEST_F(TreeCommands, DeletingTheSelectionSelectsANeighbour) {
    Expand(tree, a, TVE_EXPAND);
    SelectItem(a1);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a1));
    // The next sibling takes over. When "a2" goes too there is no sibling left, and the caret
    // falls back to the parent.
    EXPECT_EQ(Caret(), a2);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(a2));
    EXPECT_EQ(Caret(), a);
    SendMessageW(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    // Deleting TVI_ROOT empties the tree, which leaves nothing to select.
    EXPECT_EQ(Caret(), nullptr);
    EXPECT_EQ(SendMessageW(tree, TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(TreeCommands, KeysMoveTheSelectionExpandAndCollapse) {
    // Key presses go to the window with the focus, so the steps need this.
    SetFocus(tree);
    struct Step {
        UINT key;
        HTREEITEM caret;
        bool aExpanded;
    };
    // One continuous walk: the caret and the expansion carry over from row to row, so a step
    // cannot be moved or removed alone. Right and Left each do two things: on "a", Right first
    // expands and then enters; on "a2", Left goes to "a", and pressed again it collapses it.
    const Step steps[] = {
        {VK_DOWN, a, false}, // no selection yet: the first shown item
        {VK_DOWN, b, false},  {VK_UP, a, false},   {VK_RIGHT, a, true}, // expands
        {VK_RIGHT, a1, true},                                           // then goes in
        {VK_DOWN, a2, true},  {VK_LEFT, a, true},                       // to the parent
        {VK_LEFT, a, false},                                            // collapses
        {VK_END, b, false},   {VK_HOME, a, false},
    };
    for (const Step& step : steps) {
        parent.Harness().Press(step.key);
        EXPECT_EQ(Caret(), step.caret) << "key " << step.key;
        EXPECT_EQ(Next(tree, TVGN_NEXTVISIBLE, a) == a1, step.aExpanded) << "key " << step.key;
    }
    // This covers every selection notice of the walk, including the move to a parent or a child.
    for (const Notice& notice : parent.Take({TVN_SELCHANGINGW, TVN_SELCHANGEDW})) {
        EXPECT_EQ(notice.action, static_cast<UINT>(TVC_BYKEYBOARD));
    }
}

TEST_F(TreeCommands, ThePenSelectsOnTheLabelAndTogglesOnTheButton) {
    POINT label = OnLabel(b);
    parent.Harness().Tap(label.x, label.y);
    EXPECT_EQ(Caret(), b);
    EXPECT_EQ(GetFocus(), tree);
    std::vector<Notice> selection = parent.Take({TVN_SELCHANGINGW, TVN_SELCHANGEDW});
    ASSERT_EQ(selection.size(), 2u);
    EXPECT_EQ(selection[0].action, static_cast<UINT>(TVC_BYMOUSE));

    // The button sits in the indent column before the label.
    RECT row = ItemRect(tree, a, true);
    int indent = static_cast<int>(SendMessageW(tree, TVM_GETINDENT, 0, 0));
    // Half an indent to the left of the label is the middle of the button's column.
    parent.Harness().Tap(row.left - indent / 2, ControlParent::kTop + (row.top + row.bottom) / 2);
    EXPECT_EQ(Next(tree, TVGN_NEXTVISIBLE, a), a1);
    // The button expands "a" but must leave the selection alone.
    EXPECT_EQ(Caret(), b);

    // Right of the label selects nothing.
    RECT wide = ItemRect(tree, a1, true);
    parent.Harness().Tap(wide.right + 5, ControlParent::kTop + wide.top + 1);
    EXPECT_EQ(Caret(), b);
}

} // namespace
} // namespace platform::commctrl::testing
