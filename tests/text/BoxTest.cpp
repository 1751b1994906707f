/*
 * Pins down how values behave once boxed as objects: their text, hash, equality, order, type
 * descriptors and cloning. Equality and ordering treat a foreign type differently, the first
 * answering false and the second throwing, while byte arrays refuse these operations altogether.
 * Live object counts show when a box is created. The last test swaps a process-wide module
 * registration and must put it back for whatever runs later.
 */
#include "text/Box.h"
#include "platform/kernel/Guid.h"
#include "platform/module/ModuleRegistration.h"
#include "runtime/NotImplementedException.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "tests/text/TextTesting.h"

#include <gtest/gtest.h>

#include <functional>

using testsupport::CatchException;
using testsupport::ThrowsMessage;

namespace {

TEST(BoxedValues, TextOfEachType) {
    EXPECT_EQ(Box(-12)->ToString(), String(u"-12"));
    EXPECT_EQ(Box(4000000000u)->ToString(), String(u"4000000000"));
    EXPECT_EQ(Box(true)->ToString(), String(u"true"));
    EXPECT_EQ(Box(false)->ToString(), String(u"false"));
    EXPECT_EQ(Box(u"text")->ToString(), String(u"text"));
    String guidText = Box(MakeGuid("0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D"))->ToString();
    EXPECT_EQ(guidText, String(u"{0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D}"));
    // 32 hexadecimal digits, 4 hyphens and 2 braces.
    EXPECT_EQ(guidText.Length(), 38);
}

TEST(BoxedValues, HashCodes) {
    // The expected values fit swapping the 16-bit halves and clearing the sign bit: 0x00000001
    // gives 0x00010000, which is 65536, and -1 gives 0x7FFFFFFF.
    EXPECT_EQ(Box(1)->GetHashCode(), 65536);
    EXPECT_EQ(Box(-1)->GetHashCode(), 2147483647);
    EXPECT_EQ(Box(0x12345678)->GetHashCode(), 0x56781234);
    EXPECT_EQ(Box(1u)->GetHashCode(), 65536);
    // The Boolean hashes run opposite to the usual 0 and 1 for false and true.
    EXPECT_EQ(Box(false)->GetHashCode(), 1);
    EXPECT_EQ(Box(true)->GetHashCode(), 0);
    EXPECT_EQ(Box(u"abc")->GetHashCode(), String(u"abc").GetHashCode());
    // The top bit of the first group is set to show that the sign bit is cleared: the four words
    // combine to 0x80030002, and the expected hash is 0x00030002.
    GUID guid = MakeGuid("80000001-0002-0003-0400-000005000000");
    // Words: 0x80000001, 0x00030002, 0x00000004, 0x00000005 (little-endian memory).
    EXPECT_EQ(Box(guid)->GetHashCode(),
              static_cast<LONG>((0x80000001u ^ 0x00030002u ^ 0x4u ^ 0x5u) & 0x7FFFFFFFu));
}

TEST(BoxedValues, EqualityNeedsTheSameTypeAndValue) {
    EXPECT_TRUE(Box(5)->Equals(Box(5)));
    // The bits are the same, but LONG and ULONG box to different types, so the values are unequal.
    EXPECT_FALSE(Box(5)->Equals(Box(5u)));
    EXPECT_FALSE(Box(5)->Equals(Box(6)));
    EXPECT_FALSE(Box(5)->Equals(nullptr));
    EXPECT_TRUE(Box(5u)->Equals(Box(5u)));
    EXPECT_TRUE(Box(true)->Equals(Box(true)));
    EXPECT_FALSE(Box(true)->Equals(Box(1)));
    GUID guid = MakeGuid("0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D");
    EXPECT_TRUE(Box(guid)->Equals(Box(guid)));
    // A Guid is not equal even to its own printed text.
    EXPECT_FALSE(Box(guid)->Equals(Box(u"{0A1B2C3D-4E5F-6A7B-8C9D-0E1F2A3B4C5D}")));
    EXPECT_TRUE(Box(u"a")->Equals(Box(u"a")));
    EXPECT_FALSE(Box(u"a")->Equals(Box(1)));
}

struct OrderCase {
    const char* label;
    std::function<LONG()> compare;
    int sign;
};

// Reduces a comparison result to -1, 0 or 1, so the cases depend on its sign and not its size: 7
// gives 1 - 0 = 1, and -7 gives 0 - 1 = -1.
int Sign(LONG value) {
    return (value > 0) - (value < 0);
}

TEST(BoxedValues, Ordering) {
    GUID low = MakeGuid("00000001-0000-0000-0000-000000000000");
    GUID high = MakeGuid("00000002-0000-0000-0000-000000000000");
    // Differs from low only in its last byte, so a comparison that stopped at an earlier word
    // would call the two equal.
    GUID lastWord = MakeGuid("00000001-0000-0000-0000-000000000001");
    // Comparing with null gives a positive sign, even for false: an empty reference sorts before
    // any value tried here.
    const OrderCase cases[] = {
        {"Int32 empty", [] { return Box(3)->CompareTo(nullptr); }, 1},
        {"Int32 smaller", [] { return Box(3)->CompareTo(Box(7)); }, -1},
        {"Int32 equal", [] { return Box(7)->CompareTo(Box(7)); }, 0},
        {"UInt32 larger", [] { return Box(9u)->CompareTo(Box(2u)); }, 1},
        {"UInt32 empty", [] { return Box(9u)->CompareTo(nullptr); }, 1},
        {"Boolean", [] { return Box(true)->CompareTo(Box(false)); }, 1},
        {"Boolean empty", [] { return Box(false)->CompareTo(nullptr); }, 1},
        {"Guid first word", [&] { return Box(low)->CompareTo(Box(high)); }, -1},
        {"Guid last word", [&] { return Box(lastWord)->CompareTo(Box(low)); }, 1},
        {"Guid equal", [&] { return Box(low)->CompareTo(Box(low)); }, 0},
        {"Guid empty", [&] { return Box(low)->CompareTo(nullptr); }, 1},
        {"String", [] { return Box(u"a")->CompareTo(Box(u"b")); }, -1},
    };
    for (const OrderCase& c : cases) {
        EXPECT_EQ(Sign(c.compare()), c.sign) << c.label;
    }
}

TEST(BoxedValues, OrderingAnotherTypeIsABadClassCast) {
    // Nothing is converted to make a comparison possible: the unsigned 1 against the signed 1
    // throws as well.
    const std::function<void()> compares[] = {
        [] { Box(1)->CompareTo(Box(u"1")); }, [] { Box(1u)->CompareTo(Box(1)); },
        [] { Box(true)->CompareTo(Box(1)); }, [] { Box(GUID{})->CompareTo(Box(1)); },
        [] { Box(u"1")->CompareTo(Box(1)); },
    };
    for (const auto& compare : compares) {
        EXPECT_TRUE(ThrowsMessage(compare, u"Bad class cast"));
    }
}

TEST(BoxedValues, ByteArraysDoNotCompareHashOrPrint) {
    ByteArray bytes(3);
    InterfacePtr<BoxedByteArray> boxed = Box(bytes);
    // Boxing a byte array shares its buffer instead of copying the bytes.
    EXPECT_TRUE(boxed->GetValue().SharesBufferWith(bytes));
    // The message names the ByteArray method even when the call goes through the box, so both
    // routes expect the same text.
    const std::pair<std::function<void()>, const WCHAR*> operations[] = {
        {[&] { boxed->ToString(); }, u"ByteArray::ToString"},
        {[&] { boxed->GetHashCode(); }, u"ByteArray::GetHashCode"},
        {[&] { boxed->Equals(boxed); }, u"ByteArray::Equals"},
        {[&] { boxed->CompareTo(boxed); }, u"ByteArray::CompareTo"},
        {[&] { bytes.ToString(); }, u"ByteArray::ToString"},
        {[&] { bytes.ToString(u"G"); }, u"ByteArray::ToString"},
        {[&] { bytes.ToString(u"G", nullptr); }, u"ByteArray::ToString"},
        {[&] { bytes.Equals(bytes); }, u"ByteArray::Equals"},
        {[&] { bytes.GetHashCode(); }, u"ByteArray::GetHashCode"},
        {[&] { bytes.CompareTo(bytes); }, u"ByteArray::CompareTo"},
    };
    for (const auto& [operation, message] : operations) {
        InterfacePtr<IException> thrown = CatchException(operation);
        // ASSERT ends the test here, since the lines below dereference the exception.
        ASSERT_FALSE(thrown.IsEmpty()) << Utf8(message);
        EXPECT_FALSE(TryQuery<INotImplementedException>(thrown).IsEmpty());
        EXPECT_EQ(thrown->GetMessage(), String(message));
        EXPECT_EQ(thrown->GetErrorCode(), E_FAIL);
    }
}

TEST(BoxedValues, TypesAndTheirValueDescriptors) {
    InterfacePtr<Type> type = Box(5)->GetType();
    EXPECT_EQ(type->GetName(), String(u"Int32"));
    // A boxed type counts as a kind of its value descriptor, its BoxBase and Object, but not of
    // another value type's descriptor.
    EXPECT_TRUE(type->IsKindOf(&ValueTypeDescriptor<LONG>()));
    EXPECT_TRUE(type->IsKindOf(&BoxBase<LONG>::ClassDescriptor()));
    EXPECT_TRUE(type->IsKindOf(&Object::ClassDescriptor()));
    EXPECT_FALSE(type->IsKindOf(&ValueTypeDescriptor<ULONG>()));

    struct Expected {
        IObject* boxed;
        const WCHAR* name;
        GUID guid;
    };
    // These references own the boxes. The table below holds plain pointers to them, so this array
    // must live as long as the table is used.
    InterfacePtr<IObject> values[] = {Box(1),      Box(1u),          Box(true),
                                      Box(GUID{}), Box(ByteArray()), Box(u"s")};
    const Expected expected[] = {
        {values[0], u"Int32", MakeGuid("25178804-6A68-410E-A514-185FCC94AA00")},
        {values[1], u"UInt32", MakeGuid("1969E426-4B63-4A8D-A546-69EC4AE10569")},
        {values[2], u"Boolean", MakeGuid("40750638-AB51-4B41-8656-58C23B02A10E")},
        {values[3], u"Guid", MakeGuid("F50AA609-8E26-4D84-B8D3-0C0C0DE80994")},
        {values[4], u"ByteArray", MakeGuid("B994F30B-85EA-4421-871A-5082F76E7FF7")},
        {values[5], u"String", MakeGuid("32D1EDC5-7A76-4230-BE88-F846321A9B6D")},
    };
    const GUID boxBase = MakeGuid("0B18CF49-40C6-4F8F-BC65-B27E48861B0B");
    for (const Expected& e : expected) {
        SCOPED_TRACE(Utf8(e.name));
        const TypeDescriptor& descriptor = TypeDescriptorOf(e.boxed);
        EXPECT_EQ(String(descriptor.name), String(e.name));
        EXPECT_TRUE(GuidsEqual(descriptor.guid, e.guid));
        // boxed class -> BoxBase of T -> value descriptor of T -> Object
        ASSERT_NE(descriptor.base, nullptr);
        EXPECT_EQ(String(descriptor.base->name), String(u"BoxBase"));
        EXPECT_TRUE(GuidsEqual(descriptor.base->guid, boxBase));
        // Each base is checked for null before the next step up the chain reads through it.
        ASSERT_NE(descriptor.base->base, nullptr);
        // The value descriptor repeats the name and GUID of the boxed class two levels below, so
        // neither of them tells the two apart.
        EXPECT_EQ(String(descriptor.base->base->name), String(e.name));
        EXPECT_TRUE(GuidsEqual(descriptor.base->base->guid, e.guid));
        EXPECT_EQ(descriptor.base->base->base, &Object::ClassDescriptor());
        EXPECT_FALSE(TryQuery<IComparable>(e.boxed).IsEmpty());
        // Clone can be called on an Int32 box directly, yet a query for ICloneable finds nothing.
        EXPECT_TRUE(TryQuery<ICloneable>(e.boxed).IsEmpty());
    }
    // Int32 offers formatting and UInt32 does not, which is why a composite format ignores a
    // format such as X8 for unsigned arguments.
    EXPECT_FALSE(TryQuery<IFormattable>(values[0]).IsEmpty());
    EXPECT_TRUE(TryQuery<IFormattable>(values[1]).IsEmpty());
}

TEST(BoxedValues, CloneIsANewObjectWithItsOwnCount) {
    InterfacePtr<Int32> original = Box(41);
    // Raises the original's reference count, so a clone that copied the count would fail the
    // AddRef check below.
    InterfacePtr<Int32> extra = original;
    // Taken after the original exists, so the clone alone accounts for the difference.
    LONG before = Object::GetLiveCount();
    InterfacePtr<IObject> clone = original->Clone();
    EXPECT_EQ(Object::GetLiveCount(), before + 1);
    EXPECT_NE(clone.Get(), static_cast<IObject*>(original.Get()));
    EXPECT_TRUE(original->Equals(clone));
    EXPECT_EQ(clone->AddRef(), 2); // the caller's reference and this one
    // Balances the AddRef above; without it the clone would never be freed.
    clone->Release();
}

TEST(BoxedValues, NewGuidsAreNotZeroAndDiffer) {
    GUID first = Guid::NewGuid();
    GUID second = Guid::NewGuid();
    EXPECT_FALSE(GuidsEqual(first, GUID{}));
    EXPECT_FALSE(GuidsEqual(first, second));
}

TEST(BoxedValues, NewGuidIsZeroWithoutTheSystemGenerator) {
    // Registers the module with no functions, so the generator cannot be found. The registration
    // is process-wide.
    platform::module::RegisterSystemModule(u"rpcrt4.dll", {});
    GUID guid = Guid::NewGuid();
    // Restored before the result is checked, so that the change covers a single call.
    platform::module::RegisterSystemModule(
        u"rpcrt4.dll", {{u"UuidCreate", 0, reinterpret_cast<FARPROC>(&UuidCreate)}});
    EXPECT_TRUE(GuidsEqual(guid, GUID{}));
    // Shows that the generator is found again, so the earlier lookup failure was not remembered.
    EXPECT_FALSE(GuidsEqual(Guid::NewGuid(), GUID{}));
}

} // namespace
