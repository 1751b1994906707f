/*
 * Builds lists of boxed numbers, reads collections back as plain vectors, and checks trees and
 * exceptions for the collection tests. The readers unbox through ValueOf, so a wrong item is
 * reported as a test failure while the reading goes on. The tree check is one recursive walk that
 * shares a node count, the last key seen and a fault text; the checker around it turns these into
 * an assertion result.
 */
#include "tests/collections/CollectionTesting.h"

#include "collections/ArrayListImpl.h"
#include "collections/Comparer.h"
#include "collections/Dictionary.h"
#include "text/Box.h"

namespace collectiontesting {

InterfacePtr<ArrayList> ListOf(std::initializer_list<LONG> values) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    for (LONG value : values) {
        list->Add(Box(value));
    }
    return list;
}

InterfacePtr<ArrayList> ListOfRange(LONG first, LONG count) {
    InterfacePtr<ArrayList> list = ArrayListImpl::Create();
    // A count of zero or less gives an empty list.
    for (LONG i = 0; i < count; ++i) {
        list->Add(Box(first + i));
    }
    return list;
}

std::vector<LONG> ValuesOf(IEnumerator* items) {
    std::vector<LONG> values;
    // Reading starts after the enumerator's current position and leaves it at the end, so a second
    // reading needs a Reset first.
    while (items->MoveNext()) {
        values.push_back(ValueOf(items->Current()));
    }
    return values;
}

std::vector<LONG> ValuesOf(ICollection* collection) {
    return ValuesOf(collection->GetEnumerator());
}

std::vector<LONG> ItemsOf(IList* list) {
    std::vector<LONG> values;
    for (LONG i = 0; i < list->Count(); ++i) {
        values.push_back(ValueOf(list->Item(i)));
    }
    return values;
}

LONG ValueOf(IObject* boxedInt32) {
    InterfacePtr<Int32> value = TryClassCast<Int32>(boxedInt32);
    if (value.IsEmpty()) {
        // ADD_FAILURE does not leave the test, so the caller goes on with the value returned
        // below.
        ADD_FAILURE() << "not a boxed Int32";
        return -999;
    }
    return value->GetValue();
}

namespace {

// State of one walk over one tree. Use a new object for each tree, because the count and the last
// key carry over from call to call.
struct TreeWalk {
    const RedBlackNode* sentinel = RedBlackTree::Sentinel();
    LONG nodes = 0;
    IObject* previousKey = nullptr;
    std::string fault;

    // The black height of the subtree, or -1 once a fault is found.
    int BlackHeight(const RedBlackNode* node) {
        // The sentinel stands for a missing child and counts as one black node. A black node
        // without children therefore has height 1 + 1 = 2, and a red one has height 1.
        if (node == sentinel) {
            return 1;
        }
        ++nodes;
        for (const RedBlackNode* child : {node->left, node->right}) {
            // The sentinel is left out of the parent check: it takes the place of many children
            // and its own parent must stay null.
            if (child != sentinel && child->parent != node) {
                return Fault("a child's parent link does not point back");
            }
            if (node->colour == NodeColour::Red && child->colour == NodeColour::Red) {
                return Fault("a red node has a red child");
            }
        }
        if (node->key == nullptr || node->value == nullptr) {
            return Fault("a node holds a null key or value");
        }
        int left = BlackHeight(node->left);
        // The key is compared between the two subtrees, so previousKey is its predecessor: with 2
        // above 1 and 3, the pairs compared are 1, 2 and 2, 3. Testing left first keeps the text
        // of a fault found below.
        if (left < 0 || !InOrder(node->key)) {
            return -1;
        }
        int right = BlackHeight(node->right);
        if (right < 0) {
            return -1;
        }
        if (left != right) {
            return Fault("two paths have different numbers of black nodes");
        }
        return left + (node->colour == NodeColour::Black ? 1 : 0);
    }

    bool InOrder(IObject* key) {
        // A result of 0 is refused too, so equal keys count as a fault.
        if (previousKey != nullptr && Comparer::CompareObjects(previousKey, key) >= 0) {
            Fault("the keys are not in ascending order");
            return false;
        }
        previousKey = key;
        return true;
    }

    // Returns -1 so that BlackHeight can record a fault and give up in one statement.
    int Fault(const char* text) {
        fault = text;
        return -1;
    }
};

} // namespace

testing::AssertionResult IsValidRedBlackTree(IDictionary* dictionary) {
    const RedBlackTree& tree = ClassCast<Dictionary>(dictionary)->Tree();
    const RedBlackNode* sentinel = RedBlackTree::Sentinel();
    // Checked before the walk, which relies on the sentinel's colour and address to know where a
    // branch ends.
    if (sentinel->colour != NodeColour::Black || sentinel->parent != nullptr ||
        sentinel->left != nullptr || sentinel->right != nullptr || sentinel->key != nullptr ||
        sentinel->value != nullptr) {
        return testing::AssertionFailure() << "the sentinel was written";
    }
    const RedBlackNode* root = tree.Root();
    // In an empty tree the root is the sentinel itself; the walk then returns 1 with no nodes
    // counted.
    if (root != sentinel && (root->colour != NodeColour::Black || root->parent != sentinel)) {
        return testing::AssertionFailure() << "the root is red or has a parent";
    }
    TreeWalk walk;
    if (walk.BlackHeight(root) < 0) {
        return testing::AssertionFailure() << walk.fault;
    }
    if (walk.nodes != tree.Count() || walk.nodes != dictionary->Count()) {
        return testing::AssertionFailure()
               << walk.nodes << " nodes but a count of " << dictionary->Count();
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult IsNullArgument(IException* exception, const String& method,
                                        const String& argument) {
    if (exception == nullptr) {
        return testing::AssertionFailure() << "nothing was thrown";
    }
    auto null = TryQuery<IArgumentNullException>(exception);
    if (null.IsEmpty()) {
        return testing::AssertionFailure()
               << "threw something else: " << Utf8(exception->GetMessage());
    }
    if (null->GetMethodName() != method || null->GetArgumentName() != argument) {
        return testing::AssertionFailure() << "threw for " << Utf8(null->GetMethodName()) << " / "
                                           << Utf8(null->GetArgumentName());
    }
    return testing::AssertionSuccess();
}

} // namespace collectiontesting
