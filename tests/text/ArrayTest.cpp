/*
 * Checks that Array acts as a handle to a shared buffer: copying one shares its elements, and the
 * last handle to go releases them. Lengths and indexes out of range throw.
 */
#include "runtime/Exception.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"

#include <gtest/gtest.h>

using testsupport::ThrowsOutOfRange;

namespace {

TEST(ArrayTest, EmptyArraysShareOneBuffer) {
    Array<WCHAR> empty;
    Array<String> alsoEmpty(0);
    EXPECT_EQ(empty.Length(), 0);
    EXPECT_TRUE(empty.SharesBufferWith(Array<WCHAR>(0)));
    EXPECT_TRUE(alsoEmpty.IsEmpty());
    // A negative length is refused with an exception naming the parameter.
    EXPECT_TRUE(ThrowsOutOfRange([] { Array<BYTE>(-1); }, u"Array", u"length"));
}

TEST(ArrayTest, StringsAndObjectsStartEmptyAndAreReleasedWithTheArray) {
    LONG before = Object::GetLiveCount();
    {
        Array<String> strings(2);
        EXPECT_TRUE(strings[0].IsEmpty());
        strings[1] = u"kept";
        Array<InterfacePtr<IObject>> objects(2);
        EXPECT_TRUE(objects[0].IsEmpty());
        objects[1] = MakeObject<Exception>();
        Array<InterfacePtr<IObject>> shared = objects;
        EXPECT_TRUE(shared.SharesBufferWith(objects));
        // Only the Exception adds to the count: sharing the array does not clone its elements.
        EXPECT_EQ(Object::GetLiveCount(), before + 1);
    }
    EXPECT_EQ(Object::GetLiveCount(), before);
}

TEST(ArrayTest, CopiesShareTheElements) {
    Array<LONG> numbers(3);
    Array<LONG> copy = numbers;
    numbers[2] = 9;
    EXPECT_EQ(copy[2], 9);
    // Assigning through a reference makes this a self-assignment, which must not release the
    // buffer still in use.
    Array<LONG>& sameArray = copy;
    copy = sameArray;
    EXPECT_EQ(copy.Length(), 3);
    EXPECT_TRUE(ThrowsOutOfRange([&] { copy[3] = 0; }, u"Array", u"index"));
}

} // namespace
