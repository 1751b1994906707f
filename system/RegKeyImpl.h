// An open registry key. It owns its handle: Close and destruction close it once.
#pragma once

#include "runtime/Object.h"
#include "system/IRegKey.h"

struct RegistryNameSource;

class RegKeyImpl : public Object, public virtual IRegKey {
    PACELOT_OBJECT(RegKeyImpl)
public:
    // Takes over handle, which may be one of the predefined root handles.
    RegKeyImpl(HKEY handle, const String& name);
    ~RegKeyImpl() override;

    // "RegKey : " and the full name.
    String ToString() override;

    String Name() override;
    DWORD SubKeyCount() override;
    DWORD ValueCount() override;
    void Close() override;

    InterfacePtr<IRegKey> CreateSubKey(const String& name) override;
    void DeleteSubKeyTree(const String& name) override;
    void DeleteValue(const String& name) override;
    InterfacePtr<IRegKey> OpenSubKey(const String& name, bool writable) override;
    InterfacePtr<IRegKey> OpenSubKey(const String& name) override;

    String GetString(const String& name) override;
    bool GetBoolean(const String& name) override;
    LONG GetLong(const String& name) override;
    DWORD GetUnsignedLong(const String& name) override;
    void GetGuid(const String& name, GUID& guid) override;
    Array<BYTE> GetBinary(const String& name) override;

    void SetString(const String& name, const String& value) override;
    void SetBoolean(const String& name, bool value) override;
    void SetLong(const String& name, LONG value) override;
    void SetUnsignedLong(const String& name, DWORD value) override;
    void SetGuid(const String& name, const GUID& value) override;
    void SetBinary(const String& name, const Array<BYTE>& value) override;

    InterfacePtr<IStringEnum> GetValueNames() override;
    InterfacePtr<IStringEnum> GetSubKeyNames() override;

private:
    // How many names of one kind the key holds; throws failure with the key's name.
    DWORD CountOf(const RegistryNameSource& names, const WCHAR* failure);
    // Wraps a handle the system just opened; closes it when the key object cannot be made.
    InterfacePtr<IRegKey> AdoptSubKey(HKEY opened, const String& name);
    // The size in bytes of value name; throws readFailed when it cannot be read and
    // wrongType when it is not of type.
    DWORD SizeOfValue(const String& name, DWORD type, const WCHAR* readFailed,
                      const WCHAR* wrongType);
    void SetValue(const String& name, DWORD type, const BYTE* data, DWORD size,
                  const WCHAR* failure);
    // Throws the failure message for name, with the text of the system's last error; called
    // straight after the refused call, before anything can change that error.
    [[noreturn]] void Fail(const WCHAR* failure, const String& name);

    HKEY handle_;
    String name_;
};
