// What SubKeyEnum and ValueEnum share: a position over the names of one key, read one at a
// time from the system. The handle is borrowed from the key object.
#pragma once

#include "runtime/CoreInterfaces.h"
#include "runtime/Object.h"
#include "system/IStringEnum.h"

// The two system calls that tell one kind of name from the other.
struct RegistryNameSource {
    // The number of names and the length of the longest, in characters.
    LONG (*queryInfo)(HKEY key, DWORD* count, DWORD* longest);
    // The name at index into name, *size characters long with its terminator.
    LONG (*enumerate)(HKEY key, DWORD index, WCHAR* name, DWORD* size);
};

class RegistryNameEnum : public Object, public virtual IStringEnum, public virtual ICloneable {
public:
    bool MoveNext() override;
    bool Next(String& name) override;
    String Current() override;
    void Reset() override;

protected:
    // Queries the count and longest length now and starts at position.
    RegistryNameEnum(HKEY handle, const RegistryNameSource& source, DWORD position);

    HKEY Handle() const { return handle_; }
    DWORD Position() const { return position_; }

private:
    void QueryInfo();

    HKEY handle_;
    const RegistryNameSource& source_;
    DWORD position_;
    DWORD longestName_ = 0;
    // Kept as the system reports it; the end of the names is what the enumeration says.
    DWORD count_ = 0;
    String current_;
};
