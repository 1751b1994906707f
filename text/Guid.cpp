/*
 * Boxes a GUID and supplies the operations on plain GUIDs. The object's text, hash and ordering
 * call the static overloads with the held value. Hash and ordering view the GUID as four signed
 * words.
 */
#include "text/Guid.h"

#include "platform/kernel/Guid.h"
#include "platform/module/Module.h"
#include "runtime/Memory.h"

#include <array>

PACELOT_DEFINE_CLASS(Guid, BoxBase<GUID>, "F50AA609-8E26-4D84-B8D3-0C0C0DE80994", IComparable)

namespace {

// The GUID's memory as four 32-bit words: Data1, Data2 and Data3 together, then the last
// eight bytes as two little-endian words.
std::array<LONG, 4> Words(const GUID& guid) {
    std::array<LONG, 4> words{};
    static_assert(sizeof(words) == sizeof(GUID));
    // Copying the bytes avoids reading a GUID through a LONG pointer, which the aliasing rules
    // forbid.
    Memory::Copy(words.data(), &guid, sizeof(GUID));
    return words;
}

} // namespace

Guid::Guid(const GUID& value) : BoxBase<GUID>(value) {}

String Guid::ToString() {
    return ToString(GetValue());
}

LONG Guid::GetHashCode() {
    return GetHashCode(GetValue());
}

bool Guid::Equals(IObject* other) {
    InterfacePtr<Guid> same = TryClassCast<Guid>(other);
    return !same.IsEmpty() && GuidsEqual(same->GetValue(), GetValue());
}

LONG Guid::CompareTo(IObject* other) {
    // Null is answered before the cast and sorts before any GUID.
    if (other == nullptr) {
        return 1;
    }
    InterfacePtr<Guid> same = ClassCast<Guid>(other);
    return CompareTo(GetValue(), same->GetValue());
}

InterfacePtr<IObject> Guid::Clone() {
    return MakeObject<Guid>(GetValue());
}

// The system's generator is found by name at run time; the library stays loaded.
GUID Guid::NewGuid() {
    // Zeroed first, so both early returns hand back the all-zero GUID.
    GUID guid{};
    HMODULE library = LoadLibraryW(u"rpcrt4.dll");
    if (library == nullptr) {
        return guid;
    }
    FARPROC routine = GetProcAddressW(library, u"UuidCreate");
    if (routine == nullptr) {
        return guid;
    }
    reinterpret_cast<RPC_STATUS (*)(UUID*)>(routine)(&guid);
    return guid;
}

String Guid::ToString(const GUID& value) {
    // Room for 38 characters and the terminating 0.
    constexpr int size = 39;
    WCHAR buffer[size] = {};
    StringFromGUID2(value, buffer, size);
    return buffer;
}

LONG Guid::GetHashCode(const GUID& value) {
    std::array<LONG, 4> words = Words(value);
    // Clearing the top bit keeps the hash from being negative: the words 0x80000001, 0, 0, 0 give
    // 1.
    return (words[0] ^ words[1] ^ words[2] ^ words[3]) & 0x7FFFFFFF;
}

LONG Guid::CompareTo(const GUID& a, const GUID& b) {
    std::array<LONG, 4> left = Words(a);
    std::array<LONG, 4> right = Words(b);
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (left[i] != right[i]) {
            return static_cast<LONG>(static_cast<ULONG>(left[i]) - static_cast<ULONG>(right[i]));
        }
    }
    return 0;
}
