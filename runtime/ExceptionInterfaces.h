// The interfaces of the exception family. IException carries a message, an error code in the
// HRESULT convention and an optional inner exception; the derived interfaces add what their
// classes know. Some are declared only: no class of the system implements them.
#pragma once

#include "runtime/InterfacePtr.h"
#include "runtime/Type.h"

// Defines the contracts through which a handler can inspect an exception without knowing its
// class. Each interface names its parent twice, as C++ base and in PACELOT_INTERFACE, whose
// descriptor links to the parent's; the two must agree. Interfaces without operations serve as
// markers, where the identity alone tells the kind of failure. Handlers that query a parent
// interface also receive the kinds derived from it, so the choice of parent decides who sees a
// failure.
class IException : public virtual IObject {
    PACELOT_INTERFACE(IException, IObject, "BA3BA9A9-0638-4BDF-B552-3B1C8A6899B0")
public:
    virtual String GetMessage() = 0;
    virtual HRESULT GetErrorCode() = 0;
    // Takes a reference to inner and releases the previous inner exception.
    virtual void SetInnerException(IException* inner) = 0;
    // The returned holder has its own reference, so the inner exception can outlive the outer one;
    // empty when none was set.
    virtual InterfacePtr<IException> GetInnerException() = 0;
};

class IArgumentException : public virtual IException {
    PACELOT_INTERFACE(IArgumentException, IException, "B975FDE4-D2DC-4B6B-A72F-25A096D29060")
public:
    // The qualified operation, e.g. "String::IndexOf", and the argument, e.g. "start".
    virtual String GetMethodName() = 0;
    virtual String GetArgumentName() = 0;
};

// Adds no operations: the names come from IArgumentException, so a handler that queries the parent
// covers this case too.
class IArgumentNullException : public virtual IArgumentException {
    PACELOT_INTERFACE(IArgumentNullException, IArgumentException,
                      "4C1BB476-6250-4BD9-9CAD-C892D4379338")
};

class IArgumentOutOfRangeException : public virtual IArgumentException {
    PACELOT_INTERFACE(IArgumentOutOfRangeException, IArgumentException,
                      "97DA2B79-C20B-4C75-9D5B-E403924A2E9F")
};

// Describes a failed cast by the identity that was asked for and the component that lacked it.
class IInvalidCastException : public virtual IException {
    PACELOT_INTERFACE(IInvalidCastException, IException, "A1021C23-A847-48C9-B660-FEC9CB6BF418")
public:
    virtual const IID* GetIid() = 0;
    virtual bool IsInterface() = 0;
    virtual bool IsEvent() = 0;
    // The type of the component that lacked the interface; may be empty.
    virtual InterfacePtr<Type> GetComponentType() = 0;
};

// GetMethodName has the same signature as in IArgumentException, but the interfaces are unrelated:
// a query for one does not find the other.
class INotImplementedException : public virtual IException {
    PACELOT_INTERFACE(INotImplementedException, IException, "F6D58562-7025-4FB9-B8A4-C847BEA23534")
public:
    virtual String GetMethodName() = 0;
};

// Divide by zero is not below this interface but below IHardwareException, so a handler for both
// has to query both.
class IArithmeticException : public virtual IException {
    PACELOT_INTERFACE(IArithmeticException, IException, "1672109D-0E47-4C3F-83B6-46BA0D0AB7B5")
public:
    virtual String GetLocation() = 0;
};

class INotSupportedException : public virtual IException {
    PACELOT_INTERFACE(INotSupportedException, IException, "7053F300-70BA-4924-9211-A3E7D09739F7")
};

class IInvalidOperationException : public virtual IException {
    PACELOT_INTERFACE(IInvalidOperationException, IException,
                      "029E5DB3-4A27-4588-8564-CFC70F399424")
};

// Parent of IFileCancelException but not of IDirectoryNotFoundException, which derives directly
// from IException.
class IIOException : public virtual IException {
    PACELOT_INTERFACE(IIOException, IException, "EACD457A-D497-4099-959C-984B3CF3018C")
};

class INullReferenceException : public virtual IException {
    PACELOT_INTERFACE(INullReferenceException, IException, "EA309013-4139-4792-BF75-B47DB453445A")
};

class IMemoryException : public virtual IException {
    PACELOT_INTERFACE(IMemoryException, IException, "0FF3D7FC-C6E4-48C6-B540-2FCA84E71B54")
};

// Common parent of the access violation and divide by zero interfaces, so one query recognises
// either.
class IHardwareException : public virtual IException {
    PACELOT_INTERFACE(IHardwareException, IException, "FABCBD29-7430-4A5A-BA16-421272F87EAF")
};

class IAccessViolationException : public virtual IHardwareException {
    PACELOT_INTERFACE(IAccessViolationException, IHardwareException,
                      "41BD0491-A8F0-4DFD-B836-57BC650ADB11")
};

class IDivideByZeroException : public virtual IHardwareException {
    PACELOT_INTERFACE(IDivideByZeroException, IHardwareException,
                      "5B08172D-E839-4D0B-A8E7-39ED97D9883D")
};

class IFormatException : public virtual IException {
    PACELOT_INTERFACE(IFormatException, IException, "BEF4D029-CA4B-4580-8ADD-6EB4D7742D6F")
};

class IObjectDisposedException : public virtual IException {
    PACELOT_INTERFACE(IObjectDisposedException, IException, "52F3C0E9-DD6B-4151-8305-7B9DBC2F7C3D")
};

// Not derived from IFormatException: code that handles badly formed text in general must ask for
// this one separately.
class IUriFormatException : public virtual IException {
    PACELOT_INTERFACE(IUriFormatException, IException, "D7DB1D76-8FB5-44F4-B381-EF38D40DDDAE")
};

class IDirectoryNotFoundException : public virtual IException {
    PACELOT_INTERFACE(IDirectoryNotFoundException, IException,
                      "25509B8B-85B1-4E6A-AD4D-28A9C6D6B4E2")
};

// Being an IIOException, a cancellation also reaches handlers of I/O failures; one that treats it
// differently must test for this interface first.
class IFileCancelException : public virtual IIOException {
    PACELOT_INTERFACE(IFileCancelException, IIOException, "D2FD5664-5F1C-47EC-B2C7-1A95F58464A0")
};
