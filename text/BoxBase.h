// Boxing: a value wrapped in an immutable object so that it can be formatted, compared and
// stored in collections. For each value type T there are three descriptors: the value
// descriptor (T's name and GUID, base Object), the BoxBase descriptor of T (shared GUID, base
// the value descriptor) and the boxed class (T's name and GUID again, base BoxBase of T).
// Type checks against the value type use either of the two descriptors with T's GUID.
//
// Boxing a value type of another part of the library:
//     template <> struct ValueTypeTraits<Time> {
//         static constexpr const WCHAR* name = u"Time";
//         static constexpr GUID guid = MakeGuid("…");
//     };
//     class BoxedTime : public BoxBase<Time>, public virtual IComparable { PACELOT_OBJECT(…) … };
//     PACELOT_DEFINE_NAMED_CLASS(BoxedTime, u"Time", BoxBase<Time>, "…same GUID…", IComparable)
#pragma once

#include "runtime/TypeRegistry.h"

template <class T> struct ValueTypeTraits;

// Entered in the type list on first use; the descriptor persists for the whole program.
template <class T> const TypeDescriptor& ValueTypeDescriptor() {
    static TypeDescriptor descriptor;
    static const TypeDescriptor* registered =
        RegisterType(&descriptor, nullptr, ValueTypeTraits<T>::name, ValueTypeTraits<T>::guid,
                     &Object::ClassDescriptor());
    return *registered;
}

template <class T> class BoxBase : public Object {
public:
    static const TypeDescriptor& ClassDescriptor() {
        static const TypeDescriptor& descriptor = RegisterClassType<BoxBase<T>>(
            u"BoxBase", MakeGuid("0B18CF49-40C6-4F8F-BC65-B27E48861B0B"),
            &ValueTypeDescriptor<T>());
        return descriptor;
    }
    const TypeDescriptor* GetTypeDescriptor() const override { return &ClassDescriptor(); }
    virtual const TypeDescriptor* GetBoxDescriptor() const { return &ClassDescriptor(); }
    // A new boxed object of the same class holding the same value.
    virtual InterfacePtr<IObject> Clone() = 0;

    const T& GetValue() const noexcept { return value_; }

protected:
    explicit BoxBase(const T& value) : value_(value) {}

private:
    const T value_;
};
