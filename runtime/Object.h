// The root class: every object lives on the heap, starts with a reference count of 0 and is
// destroyed when Release brings the count back to 0.
//
// Declaring a class (header):
//     class Counter : public Object, public virtual IComparable {
//         PACELOT_OBJECT(Counter)
//     public:
//         LONG CompareTo(IObject* other) override;
//     };
// and entering it in the type list (source file, see runtime/TypeRegistry.h):
//     PACELOT_DEFINE_CLASS(Counter, Object, "…GUID…", IComparable)
// Create objects with MakeObject<Counter>(arguments), which hands back the first reference.
#pragma once

#include "runtime/InterfacePtr.h"
#include "runtime/Type.h"
#include "runtime/TypeDescriptor.h"
#include "text/String.h"

#include <utility>

// Placed first in a class body; it leaves the access private.
#define PACELOT_OBJECT(Class)                                                                      \
public:                                                                                            \
    static const TypeDescriptor& ClassDescriptor();                                                \
    const TypeDescriptor* GetTypeDescriptor() const override {                                     \
        return &ClassDescriptor();                                                                 \
    }                                                                                              \
                                                                                                   \
private:

class Object : public IObjectEx {
public:
    static const TypeDescriptor& ClassDescriptor();
    // The static descriptor of the most derived class.
    virtual const TypeDescriptor* GetTypeDescriptor() const;

    LONG AddRef() override;
    LONG Release() override;
    void QueryInterface(REFIID iid, void** result) override;
    bool TryQueryInterface(REFIID iid, void** result) override;
    InterfacePtr<Type> GetType() override;
    String ToString() override;
    LONG GetHashCode() override;
    bool Equals(IObject* other) override;

    // The number of objects constructed and not yet destroyed, in the whole process.
    static LONG GetLiveCount();

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

protected:
    Object();
    ~Object() override;

private:
    void* FindInterface(REFIID iid);

    LONG volatile count_ = 0;
};

template <class Class, class... Arguments>
InterfacePtr<Class> MakeObject(Arguments&&... arguments) {
    return InterfacePtr<Class>(new Class(std::forward<Arguments>(arguments)...));
}
