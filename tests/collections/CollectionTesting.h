// Helpers of the collection tests: lists of boxed numbers, the numbers a collection holds, a
// check of argument-null errors, and a check of every red-black property of a dictionary.
#pragma once

#include "collections/ArrayList.h"
#include "collections/DictionaryInterfaces.h"
#include "tests/support/runtime/ClassLibraryTesting.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace collectiontesting {

// A new list of boxed Int32 values.
InterfacePtr<ArrayList> ListOf(std::initializer_list<LONG> values);
// A new list of the boxed values first, first + 1, ... (count of them).
InterfacePtr<ArrayList> ListOfRange(LONG first, LONG count);

// The values of boxed Int32 items in the order an enumerator yields them.
std::vector<LONG> ValuesOf(IEnumerator* items);
std::vector<LONG> ValuesOf(ICollection* collection);
// The values of positions 0 to Count() - 1, read with Item.
std::vector<LONG> ItemsOf(IList* list);
// The value of a boxed Int32; anything else (null included) fails the test and gives -999.
LONG ValueOf(IObject* boxedInt32);

// The dictionary's tree is a valid red-black tree ordered by the default comparer, holding
// exactly Count() nodes with consistent parent links, and the shared sentinel is untouched.
testing::AssertionResult IsValidRedBlackTree(IDictionary* dictionary);

testing::AssertionResult IsNullArgument(IException* exception, const String& method,
                                        const String& argument);

// The block throws ArgumentNullException for that operation and argument.
template <class Block>
testing::AssertionResult ThrowsNull(Block&& block, const String& method, const String& argument) {
    InterfacePtr<IException> exception = testsupport::CatchException(block);
    return IsNullArgument(exception, method, argument);
}

} // namespace collectiontesting
