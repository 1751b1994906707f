// An open registry key: its sub-keys and typed values. Every refusal of the system throws
// Exception (E_FAIL) with a message that names the value, the key and the system's reason.
#pragma once

#include "system/IStringEnum.h"
#include "text/Array.h"

class IRegKey : public virtual IObject {
    PACELOT_INTERFACE(IRegKey, IObject, "1E3B7D04-D949-4ED7-A876-7A0DA8819829")
public:
    // The full name: the root's name, then each opened sub-key path after a backslash.
    virtual String Name() = 0;
    virtual DWORD SubKeyCount() = 0;
    virtual DWORD ValueCount() = 0;
    // Closes the handle; later operations fail as the system decides. A second call does
    // nothing.
    virtual void Close() = 0;

    // Opens the key when it exists.
    virtual InterfacePtr<IRegKey> CreateSubKey(const String& name) = 0;
    // Deletes the key and everything below it; a missing key is no error, and nothing is
    // ever reported.
    virtual void DeleteSubKeyTree(const String& name) = 0;
    virtual void DeleteValue(const String& name) = 0;
    virtual InterfacePtr<IRegKey> OpenSubKey(const String& name, bool writable) = 0;
    virtual InterfacePtr<IRegKey> OpenSubKey(const String& name) = 0;

    virtual String GetString(const String& name) = 0;
    virtual bool GetBoolean(const String& name) = 0;
    virtual LONG GetLong(const String& name) = 0;
    virtual DWORD GetUnsignedLong(const String& name) = 0;
    virtual void GetGuid(const String& name, GUID& guid) = 0;
    virtual Array<BYTE> GetBinary(const String& name) = 0;

    virtual void SetString(const String& name, const String& value) = 0;
    virtual void SetBoolean(const String& name, bool value) = 0;
    virtual void SetLong(const String& name, LONG value) = 0;
    virtual void SetUnsignedLong(const String& name, DWORD value) = 0;
    virtual void SetGuid(const String& name, const GUID& value) = 0;
    virtual void SetBinary(const String& name, const Array<BYTE>& value) = 0;

    // The enumerators borrow this key's handle: keep the key open while using them.
    virtual InterfacePtr<IStringEnum> GetValueNames() = 0;
    virtual InterfacePtr<IStringEnum> GetSubKeyNames() = 0;
};
