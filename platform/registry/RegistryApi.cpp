// The registry functions. Sections: shared state and helpers, keys, values, enumeration, the
// file's state.
#include "platform/registry/RegistryApi.h"

#include "platform/kernel/LastError.h"
#include "platform/registry/OpenKeys.h"
#include "platform/registry/RegistryStore.h"
#include "platform/registry/RegistryText.h"

#include <algorithm>
#include <mutex>

using platform::registry::Key;
using platform::registry::KeyPath;
using platform::registry::Value;

namespace {

// ---- Shared state and helpers ----

// The registry functions may be called from any thread; one lock covers the store and the
// handle table.
struct Registry {
    // Taken by every function below that touches store or handles. It is not recursive, so code
    // that runs while it is held must not call HandOut or another registry function.
    std::mutex lock;
    platform::registry::RegistryStore store;
    platform::registry::OpenKeys handles;
};

// The registry is built on the first call; C++ lets one thread build it while others wait.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

LONG Fail(LONG error) {
    SetLastError(static_cast<DWORD>(error));
    return error;
}

// Sets the last error only for a failure; after a success the previous value stays.
LONG Finish(LONG result) {
    return result == ERROR_SUCCESS ? result : Fail(result);
}

// The parts of a sub-key path; nothing when a part cannot be a key name. A null or empty
// path has no parts; one trailing '\' is allowed.
std::optional<KeyPath> SplitSubKey(LPCWSTR subKey) {
    KeyPath parts;
    std::u16string_view rest = subKey != nullptr ? subKey : u"";
    // For "A\B\" the trailing '\' goes first, and the loop then yields A and B.
    if (!rest.empty() && rest.back() == u'\\') {
        rest.remove_suffix(1);
    }
    while (!rest.empty()) {
        std::size_t separator = rest.find(u'\\');
        std::u16string_view part = rest.substr(0, separator);
        if (!platform::registry::IsStorableKeyName(part)) {
            return std::nullopt;
        }
        parts.emplace_back(part);
        rest = separator == std::u16string_view::npos ? u"" : rest.substr(separator + 1);
        // A separator with nothing after it means there was a second trailing '\': "A\\" loses one
        // above and is refused here, where the loop would otherwise end and accept it.
        if (separator != std::u16string_view::npos && rest.empty()) {
            return std::nullopt;
        }
    }
    return parts;
}

// Walks down from top one name at a time, ignoring case. An empty path gives top itself, and the
// first missing part gives null. K is Key or const Key, so one walk serves both reading and
// changing.
template <class K> K* Resolve(K& top, const KeyPath& path) {
    K* key = &top;
    for (const std::u16string& part : path) {
        key = key->SubKey(part);
        if (key == nullptr) {
            return nullptr;
        }
    }
    return key;
}

// A null name and an empty one both mean the key's default value.
std::u16string_view ValueNameOf(LPCWSTR valueName) {
    return valueName != nullptr ? valueName : u"";
}

// Runs body with the registry locked and the path of the key a handle names; sets the
// last error of a failure.
template <class Body> LONG WithKeyPath(HKEY key, Body body) {
    Registry& registry = TheRegistry();
    // Held until body returns, so no other thread can change the handle table or the store between
    // finding the path and using it.
    std::lock_guard guard(registry.lock);
    auto path = registry.handles.PathOf(key);
    return Finish(path ? body(registry, *path) : ERROR_INVALID_HANDLE);
}

// Runs a reading operation on the key of a handle (and its path) as the file has it now.
template <class Operation> LONG ReadKey(HKEY key, Operation operation) {
    return WithKeyPath(key, [&](Registry& registry, const KeyPath& path) -> LONG {
        // A handle may outlive its key: a path that no longer resolves gives ERROR_KEY_DELETED,
        // while a handle that is not open has already failed with ERROR_INVALID_HANDLE.
        const Key* found = Resolve(registry.store.Read(), path);
        return found != nullptr ? operation(*found, path) : ERROR_KEY_DELETED;
    });
}

// Runs a changing operation on the key of a handle; the store writes the file when the
// operation reports a change.
template <class Operation> LONG ChangeKey(HKEY key, Operation operation) {
    return WithKeyPath(key, [&](Registry& registry, const KeyPath& path) -> LONG {
        return registry.store.Apply([&](Key& top, bool& changed) -> LONG {
            Key* found = Resolve(top, path);
            return found != nullptr ? operation(*found, path, changed) : ERROR_KEY_DELETED;
        });
    });
}

// Checks the arguments of an open or create and splits its path; returns the error that
// refuses them, or ERROR_SUCCESS.
LONG PrepareOpen(LPCWSTR subKey, PHKEY result, KeyPath& parts) {
    if (result == nullptr) {
        return ERROR_INVALID_PARAMETER;
    }
    *result = nullptr;
    auto split = SplitSubKey(subKey);
    if (!split) {
        return ERROR_INVALID_NAME;
    }
    parts = std::move(*split);
    return ERROR_SUCCESS;
}

// Takes the lock itself, so it may be called only after ReadKey or ChangeKey has returned.
HKEY HandOut(KeyPath path) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.handles.Open(std::move(path));
}

// Copies a name with its terminator into a buffer of *size characters.
LONG CopyName(const std::u16string& name, LPWSTR buffer, LPDWORD size) {
    // The buffer must hold the terminator too, yet the length reported leaves it out: "Run" needs
    // a *size of at least 4, and with 3 the call fails, reports 3 and leaves the buffer untouched.
    if (*size <= name.size()) {
        *size = static_cast<DWORD>(name.size());
        return ERROR_MORE_DATA;
    }
    std::copy(name.begin(), name.end(), buffer);
    buffer[name.size()] = u'\0';
    *size = static_cast<DWORD>(name.size());
    return ERROR_SUCCESS;
}

// Reports a value's type and data as RegQueryValueExW does.
LONG CopyValue(const Value& value, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    if (type != nullptr) {
        *type = value.type;
    }
    auto size = static_cast<DWORD>(value.data.size());
    // dataSize may be null only when data is null, which the callers check. Without a data buffer
    // the call is a size query and succeeds; with one that is too small, the needed size is
    // reported and no data copied, though type is already set.
    if (data != nullptr && *dataSize < size) {
        *dataSize = size;
        return ERROR_MORE_DATA;
    }
    if (data != nullptr) {
        std::copy(value.data.begin(), value.data.end(), data);
    }
    if (dataSize != nullptr) {
        *dataSize = size;
    }
    return ERROR_SUCCESS;
}

// Keys store no class, so it is reported as an empty string of length 0.
void ClearClass(LPWSTR keyClass, LPDWORD classSize) {
    if (keyClass != nullptr && classSize != nullptr && *classSize > 0) {
        keyClass[0] = u'\0';
    }
    if (classSize != nullptr) {
        *classSize = 0;
    }
}

void ClearTime(PFILETIME time) {
    if (time != nullptr) {
        *time = FILETIME{};
    }
}

void SetIfGiven(LPDWORD target, std::size_t value) {
    if (target != nullptr) {
        *target = static_cast<DWORD>(value);
    }
}

} // namespace

// ---- Keys ----

LONG RegOpenKeyExW(HKEY key, LPCWSTR subKey, DWORD /*options*/, REGSAM /*desired*/, PHKEY result) {
    KeyPath parts;
    if (LONG refused = PrepareOpen(subKey, result, parts)) {
        return Fail(refused);
    }
    KeyPath opened;
    LONG status = ReadKey(key, [&](const Key& base, const KeyPath& basePath) -> LONG {
        opened = basePath;
        const Key* found = &base;
        // With a null or empty sub-key there are no parts, and the result is another handle to the
        // same key.
        for (const std::u16string& part : parts) {
            found = found->SubKey(part);
            if (found == nullptr) {
                return ERROR_FILE_NOT_FOUND;
            }
            // The stored spelling goes into the path, not the caller's.
            opened.push_back(found->Name());
        }
        return ERROR_SUCCESS;
    });
    // HandOut runs here and not in the operation above because ReadKey holds the lock during it.
    // On failure *result keeps the null that PrepareOpen stored.
    if (status == ERROR_SUCCESS) {
        *result = HandOut(std::move(opened));
    }
    return status;
}

LONG RegCreateKeyExW(HKEY key, LPCWSTR subKey, DWORD /*reserved*/, LPWSTR /*keyClass*/,
                     DWORD /*options*/, REGSAM /*desired*/,
                     LPSECURITY_ATTRIBUTES /*securityAttributes*/, PHKEY result,
                     LPDWORD disposition) {
    KeyPath parts;
    if (LONG refused = PrepareOpen(subKey, result, parts)) {
        return Fail(refused);
    }
    KeyPath created;
    bool madeAny = false;
    LONG status = ChangeKey(key, [&](Key& base, const KeyPath& basePath, bool& changed) -> LONG {
        created = basePath;
        Key* found = &base;
        for (const std::u16string& part : parts) {
            bool made = false;
            // Missing parents are made on the way down. One new level is enough to set changed:
            // with A present, creating A\B gives made false, then true, and the disposition is
            // REG_CREATED_NEW_KEY.
            found = &found->AddSubKey(part, &made);
            changed = changed || made;
            created.push_back(found->Name());
        }
        madeAny = changed;
        return ERROR_SUCCESS;
    });
    // A failure returned by ChangeKey leaves *result null and disposition unwritten.
    if (status == ERROR_SUCCESS) {
        *result = HandOut(std::move(created));
        if (disposition != nullptr) {
            *disposition = madeAny ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
        }
    }
    return status;
}

LONG RegCloseKey(HKEY key) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    // The tree is not consulted, so a handle whose key was deleted can still be closed.
    return registry.handles.Close(key) ? ERROR_SUCCESS : Fail(ERROR_INVALID_HANDLE);
}

LONG RegDeleteKeyW(HKEY key, LPCWSTR subKey) {
    auto parts = SplitSubKey(subKey);
    if (!parts) {
        return Fail(ERROR_INVALID_NAME);
    }
    // Removal goes through the parent key, but an empty path names the handle's own key, whose
    // parent is not at hand here.
    if (parts->empty()) {
        return Fail(ERROR_ACCESS_DENIED);
    }
    return ChangeKey(key, [&](Key& base, const KeyPath&, bool& changed) -> LONG {
        Key* parent = &base;
        // Stops one part short of the end: for A\B\C it walks to B, from which C is then removed.
        for (std::size_t i = 0; i + 1 < parts->size() && parent != nullptr; ++i) {
            parent = parent->SubKey((*parts)[i]);
        }
        changed = parent != nullptr && parent->RemoveSubKey(parts->back());
        return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

// ---- Values ----

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, LPDWORD /*reserved*/, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize) {
    // CopyValue reads *dataSize whenever data is given.
    if (data != nullptr && dataSize == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    return ReadKey(key, [&](const Key& found, const KeyPath&) -> LONG {
        const Value* value = found.FindValue(ValueNameOf(valueName));
        return value != nullptr ? CopyValue(*value, type, data, dataSize) : ERROR_FILE_NOT_FOUND;
    });
}

LONG RegSetValueExW(HKEY key, LPCWSTR valueName, DWORD /*reserved*/, DWORD type, const BYTE* data,
                    DWORD dataSize) {
    std::u16string_view name = ValueNameOf(valueName);
    // A null data pointer is accepted with size 0 and stores an empty value.
    if (!platform::registry::IsStorableValueName(name) || (data == nullptr && dataSize > 0)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    Value value{std::u16string(name), type,
                data != nullptr ? std::vector<BYTE>(data, data + dataSize) : std::vector<BYTE>{}};
    return ChangeKey(key, [&](Key& found, const KeyPath&, bool& changed) -> LONG {
        const Value* old = found.FindValue(name);
        // FindValue ignores case, but this comparison does not: writing "path" over "Path" is a
        // change, while repeating the same name, type and bytes is none and spares the file a
        // write.
        changed = old == nullptr || old->name != value.name || old->type != value.type ||
                  old->data != value.data;
        if (changed) {
            found.SetValue(std::move(value));
        }
        return ERROR_SUCCESS;
    });
}

LONG RegDeleteValueW(HKEY key, LPCWSTR valueName) {
    return ChangeKey(key, [&](Key& found, const KeyPath&, bool& changed) -> LONG {
        changed = found.RemoveValue(ValueNameOf(valueName));
        return changed ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
    });
}

// ---- Enumeration ----

LONG RegEnumKeyExW(HKEY key, DWORD index, LPWSTR name, LPDWORD nameSize, LPDWORD /*reserved*/,
                   LPWSTR keyClass, LPDWORD classSize, PFILETIME lastWriteTime) {
    if (name == nullptr || nameSize == nullptr) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    return ReadKey(key, [&](const Key& found, const KeyPath&) -> LONG {
        // SubKeyAt does not check its index, so this must come first. The index counts in name
        // order at the time of the call: once item 0 is deleted, the former item 1 becomes item 0.
        if (index >= found.SubKeyCount()) {
            return ERROR_NO_MORE_ITEMS;
        }
        // Done before the name is copied, so class and time are cleared even when the name does
        // not fit.
        ClearClass(keyClass, classSize);
        ClearTime(lastWriteTime);
        return CopyName(found.SubKeyAt(index).Name(), name, nameSize);
    });
}

LONG RegEnumValueW(HKEY key, DWORD index, LPWSTR valueName, LPDWORD valueNameSize,
                   LPDWORD /*reserved*/, LPDWORD type, LPBYTE data, LPDWORD dataSize) {
    if (valueName == nullptr || valueNameSize == nullptr ||
        (data != nullptr && dataSize == nullptr)) {
        return Fail(ERROR_INVALID_PARAMETER);
    }
    return ReadKey(key, [&](const Key& found, const KeyPath&) -> LONG {
        if (index >= found.ValueCount()) {
            return ERROR_NO_MORE_ITEMS;
        }
        const Value& value = found.ValueAt(index);
        // If the name does not fit, type and data stay untouched. If only the data does not fit,
        // the name and its length are already written, so a caller must set the name size again
        // before retrying.
        LONG named = CopyName(value.name, valueName, valueNameSize);
        return named != ERROR_SUCCESS ? named : CopyValue(value, type, data, dataSize);
    });
}

LONG RegQueryInfoKeyW(HKEY key, LPWSTR keyClass, LPDWORD classSize, LPDWORD /*reserved*/,
                      LPDWORD subKeys, LPDWORD maxSubKeyLength, LPDWORD maxClassLength,
                      LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                      LPDWORD securityDescriptorSize, PFILETIME lastWriteTime) {
    return ReadKey(key, [&](const Key& found, const KeyPath&) -> LONG {
        // A key without sub-keys or values reports these zeros. Names are counted in UTF-16 units
        // without the terminator, so a name buffer needs one more; value data is counted in bytes.
        std::size_t longestSubKey = 0, longestValueName = 0, largestValue = 0;
        for (std::size_t i = 0; i < found.SubKeyCount(); ++i) {
            longestSubKey = std::max(longestSubKey, found.SubKeyAt(i).Name().size());
        }
        for (std::size_t i = 0; i < found.ValueCount(); ++i) {
            longestValueName = std::max(longestValueName, found.ValueAt(i).name.size());
            largestValue = std::max(largestValue, found.ValueAt(i).data.size());
        }
        ClearClass(keyClass, classSize);
        ClearTime(lastWriteTime);
        SetIfGiven(subKeys, found.SubKeyCount());
        SetIfGiven(maxSubKeyLength, longestSubKey);
        SetIfGiven(maxClassLength, 0);
        SetIfGiven(values, found.ValueCount());
        SetIfGiven(maxValueNameLength, longestValueName);
        SetIfGiven(maxValueLength, largestValue);
        SetIfGiven(securityDescriptorSize, 0);
        return ERROR_SUCCESS;
    });
}

// ---- The file's state ----

platform::registry::StoreState platform::registry::CurrentStoreState() {
    // The lock is needed for this query too, as another thread may be changing the store.
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.store.State();
}

DWORD platform::registry::CurrentStoreProblems() {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.lock);
    return registry.store.Problems();
}
