/*
 * Checks the runtime's object model from the outside: which interfaces an object answers for, how
 * its references are counted, and how its class is described, cast and found by GUID. Objects come
 * from MakeObject and are held in an InterfacePtr, whose conversions between interfaces run the
 * queries under test. The sample classes supply known facts to compare with, such as a Value() of
 * 7 and a counter raised on destruction. The last tests look classes up by GUID and walk the list
 * of registered types.
 */
#include "runtime/Runtime.h"
#include "tests/runtime/SampleClasses.h"
#include "tests/support/runtime/ClassLibraryTesting.h"
#include "text/Box.h"

#include <gtest/gtest.h>

using testsupport::CatchException;
using testsupport::ThrowsMessage;

namespace {

// Returns an interface pointer for comparing addresses. It carries no reference, so it is valid
// only while the caller's holder lives. With virtual bases an interface can sit at its own address
// inside the object, which is why the tests compare with a static_cast to the exact interface
// asked for.
void* Query(IObject* object, REFIID iid) {
    void* result = nullptr;
    object->QueryInterface(iid, &result);
    object->Release(); // the query's reference; the test's holder keeps the object alive
    return result;
}

// Plain is defined with no interfaces of its own, so neither answer can come from its list.
TEST(QueryInterface, RootInterfacesAreTheObjectItselfEvenWithoutAMap) {
    InterfacePtr<Plain> plain = MakeObject<Plain>();
    EXPECT_EQ(Query(plain, IObject::descriptor.iid), static_cast<IObject*>(plain.Get()));
    EXPECT_EQ(Query(plain, IObjectEx::descriptor.iid), static_cast<IObjectEx*>(plain.Get()));
}

TEST(QueryInterface, FindsInterfacesOfTheClassItsBasesAndTheirParents) {
    InterfacePtr<SampleDerived> derived = MakeObject<SampleDerived>();
    // ISample is listed only by the base; ISample is also the parent of ISampleEx.
    EXPECT_EQ(Query(derived, ISample::descriptor.iid), static_cast<ISample*>(derived.Get()));
    EXPECT_EQ(Query(derived, ISampleEx::descriptor.iid), static_cast<ISampleEx*>(derived.Get()));
    EXPECT_EQ(Query(derived, IComparable::descriptor.iid),
              static_cast<IComparable*>(derived.Get()));

    InterfacePtr<ArgumentException> argument = MakeObject<ArgumentException>(u"M", u"a");
    EXPECT_EQ(Query(argument, IException::descriptor.iid),
              static_cast<IException*>(argument.Get()));
}

TEST(QueryInterface, ThroughAnyInterfaceCountsTheWholeObject) {
    InterfacePtr<SampleDerived> derived = MakeObject<SampleDerived>();
    InterfacePtr<ISampleEx> extended = derived;
    // ISampleEx and IComparable are unrelated, so this conversion has to ask the object itself.
    InterfacePtr<IComparable> comparable(extended.Get());
    EXPECT_EQ(extended->Twice(), 14);
    // derived, extended and comparable hold one reference each, so one more makes 4. The Release
    // through derived brings it back to 3: the count belongs to the object, not to an interface.
    // Without that Release the object would outlive its holders.
    EXPECT_EQ(comparable->AddRef(), 4);
    EXPECT_EQ(derived->Release(), 3);
}

TEST(QueryInterface, MissingInterfaceThrowsAndTryQueryReportsFalse) {
    InterfacePtr<SampleBase> sample = MakeObject<SampleBase>();
    InterfacePtr<IException> thrown =
        CatchException([&] { InterfacePtr<IUnlisted> unlisted(sample.Get()); });
    // The iid and the component type are read through a more specific interface of the same
    // exception; the ASSERT stops the test before an empty holder is used.
    auto cast = TryQuery<IInvalidCastException>(thrown);
    ASSERT_FALSE(cast.IsEmpty());
    EXPECT_EQ(thrown->GetMessage(),
              String(u"Invalid cast Exception : component \"SampleBase\" does not expose "
                     u"interface of iid {6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7A03}."));
    EXPECT_TRUE(GuidsEqual(*cast->GetIid(), IUnlisted::descriptor.iid));
    EXPECT_EQ(cast->GetComponentType()->GetName(), String(u"SampleBase"));

    // Starts as a non-null value, the variable's own address, so that the null found below must
    // have been written by the failed call.
    void* result = &result;
    EXPECT_FALSE(sample->TryQueryInterface(IUnlisted::descriptor.iid, &result));
    EXPECT_EQ(result, nullptr);
    EXPECT_TRUE(TryQuery<IUnlisted>(sample).IsEmpty());
}

// Both objects have the same Value() and CompareTo answers 0 for any argument, so only identity
// can tell them apart. The second check passes a different interface of the same object, which
// must still count as equal.
TEST(ObjectEquals, IsIdentity) {
    InterfacePtr<SampleDerived> one = MakeObject<SampleDerived>();
    InterfacePtr<SampleDerived> other = MakeObject<SampleDerived>();
    InterfacePtr<IComparable> sameObject = one;
    EXPECT_FALSE(one->Equals(nullptr));
    EXPECT_TRUE(one->Equals(sameObject));
    EXPECT_FALSE(one->Equals(other));
}

TEST(ObjectDefaults, DescribeAndHashTheObject) {
    InterfacePtr<Plain> plain = MakeObject<Plain>();
    EXPECT_EQ(plain->ToString(), String(u"No description"));
    // The default hash is the address of the Object part, narrowed to LONG. The cast to Object*
    // matters because another base of the same object may have another address.
    EXPECT_EQ(plain->GetHashCode(), static_cast<LONG>(reinterpret_cast<std::uintptr_t>(
                                        static_cast<Object*>(plain.Get()))));
}

TEST(TypeOf, EmptyReferenceIsTheNullType) {
    // No object still gives a usable Type, one that is not even a kind of Object.
    InterfacePtr<Type> type = GetTypeOf(nullptr);
    EXPECT_EQ(type->GetName(), String(u"(null)"));
    EXPECT_FALSE(type->IsKindOf(&Object::ClassDescriptor()));
    EXPECT_TRUE(type->GetNullReference().IsEmpty());
}

TEST(TypeOf, TypesAreNewObjectsThatAgree) {
    InterfacePtr<SampleDerived> derived = MakeObject<SampleDerived>();
    InterfacePtr<Type> first = derived->GetType();
    InterfacePtr<Type> second = GetTypeOf(derived);
    EXPECT_NE(static_cast<IObject*>(first.Get()), static_cast<IObject*>(second.Get()));
    // Compares the two types on the class itself, its bases and two unrelated classes. Agreement
    // alone would also hold if both were wrong, so the checks after the loop pin down one true and
    // one false answer.
    for (const TypeDescriptor* kind :
         {&SampleDerived::ClassDescriptor(), &SampleBase::ClassDescriptor(),
          &Object::ClassDescriptor(), &Plain::ClassDescriptor(), &Exception::ClassDescriptor()}) {
        EXPECT_EQ(first->IsKindOf(kind), second->IsKindOf(kind)) << Utf8(kind->name);
    }
    EXPECT_TRUE(first->IsKindOf(&SampleBase::ClassDescriptor()));
    EXPECT_FALSE(first->IsKindOf(&Plain::ClassDescriptor()));
    EXPECT_EQ(InterfacePtr<IObjectEx>(first)->ToString(), String(u"SampleDerived"));
    EXPECT_TRUE(first->CreateInstance().IsEmpty()); // no factory
}

TEST(ClassCastTest, TestsTheClassThroughTheTypeList) {
    InterfacePtr<SampleDerived> derived = MakeObject<SampleDerived>();
    InterfacePtr<IComparable> comparable = derived;

    EXPECT_TRUE(ClassCast<SampleBase>(nullptr).IsEmpty());
    // IComparable has no tie to SampleBase, so the cast must find the class from the object behind
    // the interface.
    EXPECT_EQ(ClassCast<SampleBase>(comparable).Get(), derived.Get());
    EXPECT_TRUE(TryClassCast<Plain>(comparable).IsEmpty());
    EXPECT_TRUE(ThrowsMessage([&] { ClassCast<Plain>(comparable); }, u"Bad class cast"));

    // Runs the failing cast again to get hold of the exception object, whose code and class are
    // checked here.
    InterfacePtr<IException> badCast = CatchException([&] { ClassCast<Plain>(comparable); });
    EXPECT_EQ(badCast->GetErrorCode(), E_FAIL);
    EXPECT_TRUE(TryQuery<IArgumentException>(badCast).IsEmpty()); // the plain base class
}

TEST(Lifetime, LastReleaseDestroysExactlyOnce) {
    int destroyed = 0;
    // Only the difference from this value is tested, since other objects may be alive already.
    LONG before = Object::GetLiveCount();
    {
        InterfacePtr<SampleBase> sample = MakeObject<SampleBase>(&destroyed);
        EXPECT_EQ(Object::GetLiveCount(), before + 1);
        InterfacePtr<ISample> again = sample;
        // Drops one of two references; again still holds the object until the block ends.
        sample.Reset();
        EXPECT_EQ(destroyed, 0);
    }
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(Object::GetLiveCount(), before);
}

TEST(InterfacePtrTest, AssignmentTakesBeforeItReleases) {
    int destroyed = 0;
    InterfacePtr<ISample> holder = MakeObject<SampleBase>(&destroyed);
    // A raw pointer adds no reference, so holder's is still the only one. Releasing the old value
    // before taking the new one would destroy the object in the middle of the assignment.
    ISample* raw = holder;
    holder = raw; // the only reference is the old value
    EXPECT_EQ(destroyed, 0);
    InterfacePtr<ISample>& sameHolder = holder;
    // Self-assignment through an alias runs the same risk with a holder as the source.
    holder = sameHolder;
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(holder->Value(), 7);
    holder = nullptr;
    EXPECT_EQ(destroyed, 1);
}

TEST(InterfacePtrTest, EmptySourceGivesEmptyHolderWithoutQuery) {
    InterfacePtr<ISample> empty;
    InterfacePtr<IComparable> converted = empty;
    EXPECT_TRUE(converted.IsEmpty());
}

// One expected row of the type list. The base is given by name, to be compared with the name in
// the descriptor that the registered one points to.
struct CoreType {
    const WCHAR* name;
    GUID guid;
    const WCHAR* baseName; // nullptr: no base
};

TEST(TypeList, HoldsTheRuntimeClasses) {
    const CoreType expected[] = {
        {u"Object", MakeGuid("E7BCED09-15AD-41A6-B300-5B6D0D0214C1"), nullptr},
        {u"TypeImpl", MakeGuid("94135F0D-C495-4E69-B9CD-5EA2B11D3206"), u"Object"},
        {u"(null)", MakeGuid("04351D96-37AF-4DAB-9942-55976404A39E"), nullptr},
        {u"(nodesc)", MakeGuid("5BEC8A3C-FA29-4F63-92B5-0366A3041E98"), nullptr},
        {u"Memory", MakeGuid("AAE8A867-0732-4528-9C4C-19CC3FB6C6D2"), u"Object"},
        {u"Exception", MakeGuid("3DEAA225-7D79-4ED9-92B4-15BFA9B9CA4A"), u"Object"},
        {u"ArgumentException", MakeGuid("54CAFB76-8089-4D92-8C01-5EE3732B3DC8"), u"Exception"},
        {u"ArgumentOutOfRangeException", MakeGuid("D937B81F-2405-44D4-8C30-E4E5DA487120"),
         u"ArgumentException"},
        {u"ArgumentNullException", MakeGuid("62A948B5-C19E-42D0-839C-BA9682A8EFF8"),
         u"ArgumentException"},
        {u"InvalidCastException", MakeGuid("3E969B86-3C6E-4BC0-8BEA-02CB54CEE15E"), u"Exception"},
        {u"NotImplementedException", MakeGuid("568B2721-485C-47F3-952E-352F4B7F39F8"),
         u"Exception"},
        {u"NotSupportedException", MakeGuid("EF92C5B5-D3CF-4ED8-9D18-D00C167D6C2F"), u"Exception"},
        {u"InvalidOperationException", MakeGuid("D2B8DC39-457A-4A5A-A89B-5547E74E1D60"),
         u"Exception"},
        {u"ArithmeticException", MakeGuid("A90569A1-0EBE-4483-8E4B-E6D4FC60A61E"), u"Exception"},
        {u"IOException", MakeGuid("91A82A8E-E0DD-43BA-9292-73AEBE844263"), u"Exception"},
    };
    for (const CoreType& core : expected) {
        SCOPED_TRACE(Utf8(core.name));
        InterfacePtr<Type> type = FindType(core.guid);
        ASSERT_FALSE(type.IsEmpty());
        EXPECT_EQ(type->GetName(), String(core.name));
        const TypeDescriptor* descriptor = nullptr;
        // The base is read from the descriptor, so the linked list is walked for the entry with
        // the same GUID.
        for (const TypeDescriptor* d = FirstRegisteredType(); d != nullptr; d = d->next) {
            if (GuidsEqual(d->guid, core.guid)) {
                descriptor = d;
                break;
            }
        }
        // A failed ASSERT leaves the whole test, so rows after a missing class are not checked.
        ASSERT_NE(descriptor, nullptr);
        if (core.baseName == nullptr) {
            EXPECT_EQ(descriptor->base, nullptr);
        } else {
            ASSERT_NE(descriptor->base, nullptr);
            EXPECT_EQ(String(descriptor->base->name), String(core.baseName));
        }
    }
}

TEST(TypeList, UnknownGuids) {
    const GUID unknown = MakeGuid("00000000-0000-0000-0000-0000000000AB");
    // For an unknown GUID, looking up gives an empty reference while creating throws.
    EXPECT_TRUE(FindType(unknown).IsEmpty());
    EXPECT_TRUE(
        ThrowsMessage([&] { CreateInstanceByGuid(unknown); }, u"Component could not be found."));
    // A known class without a factory gives an empty reference.
    EXPECT_TRUE(CreateInstanceByGuid(Exception::ClassDescriptor().guid).IsEmpty());
}

} // namespace
