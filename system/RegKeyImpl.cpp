// Sections: messages; lifetime and name; counts; sub-keys; reading values; writing values;
// enumerators.
#include "system/RegKeyImpl.h"

#include "platform/kernel/Guid.h"
#include "platform/kernel/LastError.h"
#include "platform/registry/Registry.h"
#include "runtime/SystemErrorText.h"
#include "runtime/TypeRegistry.h"
#include "system/DeleteKeyTree.h"
#include "system/RegistryError.h"
#include "system/SubKeyEnum.h"
#include "system/ValueEnum.h"

#include <vector>

PACELOT_DEFINE_CLASS(RegKeyImpl, Object, "BA308B3B-1E4F-482E-8770-E203E145245A", IRegKey)

namespace {

// ---- Messages: {0} the value or sub-key name, {1} the key's name, {2} the system's text;
// in the count messages {0} is the key's name and {1} the system's text.
constexpr const WCHAR* SubKeyCountFailed =
    u"Cannot retrive subkey count of registry key \"{0}\" :\n{1}";
constexpr const WCHAR* ValueCountFailed =
    u"Cannot retrive value count of registry key \"{0}\" :\n{1}";
constexpr const WCHAR* CreateFailed = u"Cannot create subkey \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* OpenFailed = u"Cannot open subkey \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* DeleteValueFailed = u"Cannot delete value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* StringReadFailed =
    u"Cannot get string value \"{0}\" under key \"{1}\" :\n{2}";
// The wrong-type messages have no {2}: the system granted the query, so they state their own
// reason.
constexpr const WCHAR* NotAString =
    u"Cannot get string value \"{0}\" under key \"{1}\" :\nRegistry value is not a string.";
constexpr const WCHAR* DwordReadFailed = u"Cannot get value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* NotADword =
    u"Cannot get value \"{0}\" under key \"{1}\" :\nRegistry value is not a DWORD.";
constexpr const WCHAR* GuidNotAString =
    u"Cannot get GUID value \"{0}\" under key \"{1}\" :\nRegistry value is not string.";
constexpr const WCHAR* NotAGuid =
    u"Cannot get GUID value \"{0}\" under key \"{1}\" :\nRegistry value is not a GUID.";
constexpr const WCHAR* DataReadFailed = u"Cannot get data value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* NotBinary =
    u"Cannot get data value \"{0}\" under key \"{1}\" :\nRegistry value is not binary data.";
constexpr const WCHAR* SetStringFailed =
    u"Cannot set string value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* SetBooleanFailed =
    u"Cannot set boolean value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* SetLongFailed = u"Cannot set long value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* SetUnsignedLongFailed =
    u"Cannot set unsigned long value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* GuidConversionFailed =
    u"Cannot set guid value\"{0}\" under key \"{1}\" :\nCannot convert GUID to String.";
constexpr const WCHAR* SetGuidFailed = u"Cannot set guid value \"{0}\" under key \"{1}\" :\n{2}";
constexpr const WCHAR* SetBinaryFailed =
    u"Cannot set binary value \"{0}\" under key \"{1}\" :\n{2}";

// KEY_SET_VALUE covers deleting values as well as writing them.
constexpr REGSAM WritableAccess = KEY_READ | KEY_CREATE_SUB_KEY | KEY_SET_VALUE;

// The registry form of a GUID: 38 characters with braces, and the terminator.
constexpr int GuidTextLength = 38;
// 39 characters, the count StringFromGUID2 returns on success.
constexpr int GuidBufferLength = GuidTextLength + 1;

// The type and size in bytes of a value, or the system's refusal.
struct ValueInfo {
    // Unless this is ERROR_SUCCESS, type and size mean nothing.
    LONG result;
    DWORD type;
    DWORD size;
};

// With a null data pointer the system reports type and size without copying the value.
ValueInfo QueryValueInfo(HKEY key, const String& name) {
    ValueInfo info{ERROR_SUCCESS, REG_NONE, 0};
    info.result = RegQueryValueExW(key, name.GetBuffer(), nullptr, &info.type, nullptr, &info.size);
    return info;
}

BYTE* AsBytes(WCHAR* text) {
    return reinterpret_cast<BYTE*>(text);
}

const BYTE* AsBytes(const WCHAR* text) {
    return reinterpret_cast<const BYTE*>(text);
}

// A Length of 3 gives 6 bytes; no terminator is counted.
DWORD TextBytes(const String& text) {
    return static_cast<DWORD>(text.Length()) * sizeof(WCHAR);
}

} // namespace

// ---- Lifetime and name

RegKeyImpl::RegKeyImpl(HKEY handle, const String& name) : handle_(handle), name_(name) {}

// The object owns its handle, so releasing the last reference closes the key.
RegKeyImpl::~RegKeyImpl() {
    Close();
}

String RegKeyImpl::ToString() {
    return String(u"RegKey : ") + name_;
}

String RegKeyImpl::Name() {
    return name_;
}

void RegKeyImpl::Close() {
    if (handle_ != nullptr) {
        RegCloseKey(handle_);
        // Clearing the handle keeps a second Close, the destructor's included, from closing it
        // twice.
        handle_ = nullptr;
    }
}

// Must end by throwing, because callers do not return after it: if it came back, OpenSubKey would
// go on to adopt a null handle.
void RegKeyImpl::Fail(const WCHAR* failure, const String& name) {
    String reason = GetSystemErrorText();
    ThrowRegistryError(failure, name, name_, reason);
}

// ---- Counts

DWORD RegKeyImpl::CountOf(const RegistryNameSource& names, const WCHAR* failure) {
    DWORD count = 0;
    // The name source chooses which count is asked for, so sub-keys and values share this code.
    if (names.queryInfo(handle_, &count, nullptr) != ERROR_SUCCESS) {
        // Fail does not fit here: it puts a value's name at {0}, where the count messages expect
        // the key's.
        ThrowRegistryError(failure, name_, GetSystemErrorText());
    }
    return count;
}

DWORD RegKeyImpl::SubKeyCount() {
    return CountOf(SubKeyNames, SubKeyCountFailed);
}

DWORD RegKeyImpl::ValueCount() {
    return CountOf(ValueNames, ValueCountFailed);
}

// ---- Sub-keys

InterfacePtr<IRegKey> RegKeyImpl::AdoptSubKey(HKEY opened, const String& name) {
    // Until the new object exists nobody owns the opened handle, and both joining the name and
    // making the object can throw. Afterwards the object's destructor closes it. Opening A\B under
    // a key named Root gives the name Root\A\B.
    try {
        return MakeObject<RegKeyImpl>(opened, name_ + u"\\" + name);
    } catch (...) {
        RegCloseKey(opened);
        throw;
    }
}

InterfacePtr<IRegKey> RegKeyImpl::CreateSubKey(const String& name) {
    HKEY created = nullptr;
    // Opens the key if it exists and otherwise creates it with any missing levels of the path. The
    // caller cannot tell which happened, since the disposition is not asked for. A non-volatile
    // key survives a restart of the system.
    if (RegCreateKeyExW(handle_, name.GetBuffer(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                        WritableAccess, nullptr, &created, nullptr) != ERROR_SUCCESS) {
        Fail(CreateFailed, name);
    }
    return AdoptSubKey(created, name);
}

InterfacePtr<IRegKey> RegKeyImpl::OpenSubKey(const String& name, bool writable) {
    HKEY opened = nullptr;
    // Never creates a key: a missing one is a refusal and throws. Writing through a key opened
    // with KEY_READ fails later, at the write itself.
    if (RegOpenKeyExW(handle_, name.GetBuffer(), 0, writable ? WritableAccess : KEY_READ,
                      &opened) != ERROR_SUCCESS) {
        Fail(OpenFailed, name);
    }
    return AdoptSubKey(opened, name);
}

InterfacePtr<IRegKey> RegKeyImpl::OpenSubKey(const String& name) {
    return OpenSubKey(name, false);
}

void RegKeyImpl::DeleteSubKeyTree(const String& name) {
    // The returned bool goes unused, as the interface promises to report nothing.
    DeleteKeyTree(handle_, name.GetBuffer());
}

void RegKeyImpl::DeleteValue(const String& name) {
    // A missing value counts as a refusal and throws, unlike a missing key in DeleteSubKeyTree.
    if (RegDeleteValueW(handle_, name.GetBuffer()) != ERROR_SUCCESS) {
        Fail(DeleteValueFailed, name);
    }
}

// ---- Reading values

DWORD RegKeyImpl::SizeOfValue(const String& name, DWORD type, const WCHAR* readFailed,
                              const WCHAR* wrongType) {
    // First half of a two-step read: the caller makes a buffer of the returned size, then queries
    // again for the data. The result is checked before the type, which a failed query does not
    // set.
    ValueInfo info = QueryValueInfo(handle_, name);
    if (info.result != ERROR_SUCCESS) {
        Fail(readFailed, name);
    }
    // The match is exact: a REG_EXPAND_SZ value does not pass for REG_SZ.
    if (info.type != type) {
        Fail(wrongType, name);
    }
    return info.size;
}

String RegKeyImpl::GetString(const String& name) {
    DWORD size = SizeOfValue(name, REG_SZ, StringReadFailed, NotAString);
    // Two zero bytes past the data end the text whether or not it was stored with its
    // terminator; the buffer is whole characters, so an odd size is covered too.
    std::vector<WCHAR> text(size / sizeof(WCHAR) + 2, u'\0');
    // size goes in as the bytes allowed, so a value that has grown since the first query is
    // refused rather than written past the buffer. For 7 bytes the buffer has 3 + 2 characters, or
    // 10 bytes, which leaves three zero bytes at the end.
    if (RegQueryValueExW(handle_, name.GetBuffer(), nullptr, nullptr, AsBytes(text.data()),
                         &size) != ERROR_SUCCESS) {
        Fail(StringReadFailed, name);
    }
    // Only a pointer is passed, so the text ends at its first zero character.
    return String(text.data());
}

bool RegKeyImpl::GetBoolean(const String& name) {
    // Any number but 0 is true, not just the 1 that SetBoolean writes.
    return GetUnsignedLong(name) != 0;
}

LONG RegKeyImpl::GetLong(const String& name) {
    // The same 32 bits read as signed: 0xFFFFFFFF gives -1, so what SetLong stores comes back
    // unchanged.
    return static_cast<LONG>(GetUnsignedLong(name));
}

DWORD RegKeyImpl::GetUnsignedLong(const String& name) {
    DWORD value = 0;
    DWORD type = REG_NONE;
    DWORD size = sizeof(value);
    // The size is known beforehand, so one query fetches both type and data, without SizeOfValue.
    LONG result = RegQueryValueExW(handle_, name.GetBuffer(), nullptr, &type,
                                   reinterpret_cast<BYTE*>(&value), &size);
    // A longer value of another type does not fit the four bytes, but its type is known and
    // is what is wrong with it.
    if (result == ERROR_MORE_DATA && type != REG_DWORD) {
        Fail(NotADword, name);
    }
    if (result != ERROR_SUCCESS) {
        Fail(DwordReadFailed, name);
    }
    // Values of another type that fit in four bytes are read successfully, for example a
    // one-character string, so the type needs this check too.
    if (type != REG_DWORD) {
        Fail(NotADword, name);
    }
    return value;
}

void RegKeyImpl::GetGuid(const String& name, GUID& guid) {
    // 40 characters, of which the query below may fill 39. The last stays zero and ends the text
    // even when the stored value has no terminator, as with those SetGuid writes.
    WCHAR text[GuidBufferLength + 1] = {};
    DWORD type = REG_NONE;
    DWORD size = GuidBufferLength * sizeof(WCHAR);
    // One message serves a refused read and a wrong type. Text of more than 78 bytes ends here
    // too, because the system refuses to fit it into the buffer.
    if (RegQueryValueExW(handle_, name.GetBuffer(), nullptr, &type, AsBytes(text), &size) !=
            ERROR_SUCCESS ||
        type != REG_SZ) {
        Fail(GuidNotAString, name);
    }
    // The caller's guid is first touched here, so the failures above leave it as it was.
    if (FAILED(CLSIDFromString(text, &guid))) {
        Fail(NotAGuid, name);
    }
}

Array<BYTE> RegKeyImpl::GetBinary(const String& name) {
    DWORD size = SizeOfValue(name, REG_BINARY, DataReadFailed, NotBinary);
    // No padding as in GetString: binary data has no terminator, and the array's length tells the
    // caller how much there is.
    Array<BYTE> data(static_cast<INT>(size));
    if (RegQueryValueExW(handle_, name.GetBuffer(), nullptr, nullptr, data.Data(), &size) !=
        ERROR_SUCCESS) {
        Fail(DataReadFailed, name);
    }
    return data;
}

// ---- Writing values

void RegKeyImpl::SetValue(const String& name, DWORD type, const BYTE* data, DWORD size,
                          const WCHAR* failure) {
    // Creates the value or replaces an existing one, its type included. size counts bytes, not
    // characters.
    if (RegSetValueExW(handle_, name.GetBuffer(), 0, type, data, size) != ERROR_SUCCESS) {
        Fail(failure, name);
    }
}

void RegKeyImpl::SetString(const String& name, const String& value) {
    // The stored size leaves out the terminator, which GetString makes up for with its zero
    // padding.
    SetValue(name, REG_SZ, AsBytes(value.GetBuffer()), TextBytes(value), SetStringFailed);
}

void RegKeyImpl::SetBoolean(const String& name, bool value) {
    // Widened to a DWORD because a REG_DWORD value is four bytes, more than a bool holds.
    DWORD number = value ? 1 : 0;
    SetValue(name, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number),
             SetBooleanFailed);
}

void RegKeyImpl::SetLong(const String& name, LONG value) {
    SetValue(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value), SetLongFailed);
}

void RegKeyImpl::SetUnsignedLong(const String& name, DWORD value) {
    SetValue(name, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value),
             SetUnsignedLongFailed);
}

void RegKeyImpl::SetGuid(const String& name, const GUID& value) {
    WCHAR text[GuidBufferLength] = {};
    // The returned count includes the terminator; 0 means that the text did not fit.
    if (StringFromGUID2(value, text, GuidBufferLength) != GuidBufferLength) {
        Fail(GuidConversionFailed, name);
    }
    // Stores 38 characters, 76 bytes, without the terminator.
    SetValue(name, REG_SZ, AsBytes(text), GuidTextLength * sizeof(WCHAR), SetGuidFailed);
}

void RegKeyImpl::SetBinary(const String& name, const Array<BYTE>& value) {
    // Data and length go to the system unchanged, so GetBinary gives back the same bytes.
    SetValue(name, REG_BINARY, value.Data(), static_cast<DWORD>(value.Length()), SetBinaryFailed);
}

// ---- Enumerators

InterfacePtr<IStringEnum> RegKeyImpl::GetValueNames() {
    // The enumerator gets the bare handle and no reference to this object, so releasing the key's
    // last reference closes the handle under it, just as Close does.
    return MakeObject<ValueEnum>(handle_);
}

InterfacePtr<IStringEnum> RegKeyImpl::GetSubKeyNames() {
    // Borrows the handle in the same way as GetValueNames.
    return MakeObject<SubKeyEnum>(handle_);
}
