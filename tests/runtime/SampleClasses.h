// A small class family of the tests' own: an interface and a derived one, a base class that
// lists the interface, a derived class that adds another, and a class with no interfaces.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "runtime/Object.h"

class ISample : public virtual IObject {
    PACELOT_INTERFACE(ISample, IObject, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7A01")
public:
    virtual int Value() = 0;
};

class ISampleEx : public virtual ISample {
    PACELOT_INTERFACE(ISampleEx, ISample, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7A02")
public:
    virtual int Twice() = 0;
};

class IUnlisted : public virtual IObject {
    PACELOT_INTERFACE(IUnlisted, IObject, "6F0C6B5E-1D2A-4E44-9B0B-8D5A3E1C7A03")
};

// Counts its destructions, so that a test can see an object die exactly once.
class SampleBase : public Object, public virtual ISample {
    PACELOT_OBJECT(SampleBase)
public:
    explicit SampleBase(int* destroyed = nullptr) : destroyed_(destroyed) {}
    ~SampleBase() override {
        if (destroyed_ != nullptr) {
            ++*destroyed_;
        }
    }
    int Value() override { return 7; }

private:
    int* destroyed_;
};

class SampleDerived : public SampleBase, public virtual ISampleEx, public virtual IComparable {
    PACELOT_OBJECT(SampleDerived)
public:
    int Twice() override { return 2 * Value(); }
    LONG CompareTo(IObject*) override { return 0; }
};

class Plain : public Object {
    PACELOT_OBJECT(Plain)
};
