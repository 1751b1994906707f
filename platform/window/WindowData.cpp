// Window data (the GWL/GWLP slots, the extra bytes, the properties) and the window text.

#include "platform/kernel/LastError.h"
#include "platform/window/ClassTable.h"
#include "platform/window/Dispatch.h"
#include "platform/window/Window.h"
#include "platform/window/WindowManager.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace platform::window {

namespace {

// The extra bytes at index, or nullptr (with the last error set) when they do not fit.
unsigned char* ExtraBytes(Window& window, int index, std::size_t size) {
    // The sign is tested before the cast, which would turn a negative index into a huge one. With
    // 8 extra bytes, a 4-byte value fits at index 4 (4 + 4 = 8) but not at 5.
    if (index < 0 || static_cast<std::size_t>(index) + size > window.extraBytes.size()) {
        SetLastError(ERROR_INVALID_INDEX);
        return nullptr;
    }
    return window.extraBytes.data() + index;
}

// Copies byte by byte because the index may not be aligned for T. When the value does not fit, the
// result is zero.
template <class T> T ReadExtra(Window& window, int index) {
    T value{};
    if (unsigned char* bytes = ExtraBytes(window, index, sizeof(T))) {
        std::memcpy(&value, bytes, sizeof(T));
    }
    return value;
}

// Returns the old value, or zero with nothing written when it does not fit.
template <class T> T WriteExtra(Window& window, int index, T value) {
    T previous{};
    if (unsigned char* bytes = ExtraBytes(window, index, sizeof(T))) {
        std::memcpy(&previous, bytes, sizeof(T));
        std::memcpy(bytes, &value, sizeof(T));
    }
    return previous;
}

// The slot a negative index names, or nullptr for an unknown index.
LONG_PTR* Slot(Window& window, int index) {
    switch (index) {
    case GWLP_ID:
        return &window.id;
    case GWLP_USERDATA:
        return &window.userData;
    default:
        return nullptr;
    }
}

LONG_PTR ReadLong(Window& window, int index) {
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(window.procedure);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(window.instance);
    case GWLP_HWNDPARENT:
        // One index serves two relations: a child answers with its parent, any other window with
        // its owner. The parent is dereferenced, so a child must have one.
        return reinterpret_cast<LONG_PTR>(window.IsChild() ? window.parent->handle : window.owner);
    case GWL_STYLE:
        return static_cast<LONG_PTR>(window.style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(window.exStyle);
    default:
        if (LONG_PTR* slot = Slot(window, index)) {
            return *slot;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
}

LONG_PTR WriteLong(Window& window, int index, LONG_PTR value) {
    // Reading first fetches the old value and also sets the last error for an unknown index, so
    // the default case below need not.
    LONG_PTR previous = ReadLong(window, index);
    switch (index) {
    case GWLP_WNDPROC:
        window.procedure = reinterpret_cast<WNDPROC>(value);
        break;
    case GWLP_HINSTANCE:
        window.instance = reinterpret_cast<HINSTANCE>(value);
        break;
    case GWLP_HWNDPARENT:
        // A child's parent stays as it is here; the call still returns the parent's handle.
        if (!window.IsChild()) {
            window.owner = reinterpret_cast<HWND>(value);
        }
        break;
    case GWL_STYLE:
        // Only the stored bits change; nothing is sent or redrawn from here.
        window.style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        window.exStyle = static_cast<DWORD>(value);
        break;
    default:
        if (LONG_PTR* slot = Slot(window, index)) {
            *slot = value;
        }
        break;
    }
    return previous;
}

// Turns a name into the text it is stored under. A small integer passed as a pointer becomes its
// decimal number, so 49 gives "#49" and names the same property as that string. The test must come
// first, since such a value points to no text. Null would pass for integer 0, so the callers
// refuse it beforehand.
std::u16string PropertyName(LPCWSTR name) {
    if (IS_INTRESOURCE(name)) {
        std::u16string atom = u"#";
        for (char c : std::to_string(reinterpret_cast<ULONG_PTR>(name))) {
            atom += static_cast<char16_t>(c);
        }
        return atom;
    }
    return name;
}

// Returns an iterator into the window's properties, or their end when none matches. It is good
// only until the list changes.
auto FindProperty(Window& window, LPCWSTR name) {
    std::u16string wanted = PropertyName(name);
    return std::find_if(
        window.properties.begin(), window.properties.end(),
        [&](const auto& property) { return EqualsIgnoringCase(property.first, wanted); });
}

} // namespace

} // namespace platform::window

using namespace platform::window;

LONG_PTR GetWindowLongPtrW(HWND handle, int index) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return 0;
    }
    // An index from zero up is a byte offset into the extra bytes; a negative one names a field of
    // the window.
    return index >= 0 ? ReadExtra<LONG_PTR>(*window, index) : ReadLong(*window, index);
}

LONG_PTR SetWindowLongPtrW(HWND handle, int index, LONG_PTR value) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return 0;
    }
    // Zero can be a genuine old value or a failure. With the error cleared first, a caller can
    // tell them apart by the last error.
    SetLastError(0);
    return index >= 0 ? WriteExtra<LONG_PTR>(*window, index, value)
                      : WriteLong(*window, index, value);
}

LONG GetWindowLongW(HWND handle, int index) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return 0;
    }
    // The extra bytes are read at the size of a LONG, so the last four can be reached, while a
    // named field is cut down to a LONG. Pointers therefore belong to the LONG_PTR form.
    return index >= 0 ? ReadExtra<LONG>(*window, index)
                      : static_cast<LONG>(ReadLong(*window, index));
}

LONG SetWindowLongW(HWND handle, int index, LONG value) {
    Window* window = Lookup(handle);
    if (window == nullptr) {
        return 0;
    }
    SetLastError(0);
    return index >= 0 ? WriteExtra<LONG>(*window, index, value)
                      : static_cast<LONG>(WriteLong(*window, index, value));
}

BOOL SetPropW(HWND handle, LPCWSTR name, HANDLE value) {
    Window* window = Lookup(handle);
    if (window == nullptr || name == nullptr) {
        return FALSE;
    }
    auto found = FindProperty(*window, name);
    // Names match whatever their case, so setting "ICON" after "Icon" replaces the value and keeps
    // the first spelling.
    if (found != window->properties.end()) {
        found->second = value;
    } else {
        window->properties.emplace_back(PropertyName(name), value);
    }
    return TRUE;
}

HANDLE GetPropW(HWND handle, LPCWSTR name) {
    Window* window = Lookup(handle);
    if (window == nullptr || name == nullptr) {
        return nullptr;
    }
    auto found = FindProperty(*window, name);
    // Null means either no such property or one stored with a null value.
    return found == window->properties.end() ? nullptr : found->second;
}

HANDLE RemovePropW(HWND handle, LPCWSTR name) {
    Window* window = Lookup(handle);
    if (window == nullptr || name == nullptr) {
        return nullptr;
    }
    auto found = FindProperty(*window, name);
    if (found == window->properties.end()) {
        return nullptr;
    }
    // Taken out before the erase, which leaves the iterator unusable.
    HANDLE value = found->second;
    window->properties.erase(found);
    return value;
}

BOOL SetWindowTextW(HWND handle, LPCWSTR text) {
    Window* window = Lookup(handle);
    // Goes through the window's procedure rather than straight to the stored text, so a window can
    // handle its text in its own way. A zero answer from it counts as failure.
    return window != nullptr && Send(*window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0
               ? TRUE
               : FALSE;
}

int GetWindowTextW(HWND handle, LPWSTR text, int capacity) {
    Window* window = Lookup(handle);
    if (window == nullptr || text == nullptr || capacity <= 0) {
        return 0;
    }
    // Leaves an empty string if the window's procedure writes nothing. The capacity check above
    // makes sure there is room for this terminator.
    text[0] = 0;
    return static_cast<int>(
        Send(*window, WM_GETTEXT, static_cast<WPARAM>(capacity), reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND handle) {
    Window* window = Lookup(handle);
    // Asks the window's procedure too, so the length agrees with a window that keeps its own text.
    return window == nullptr ? 0 : static_cast<int>(Send(*window, WM_GETTEXTLENGTH, 0, 0));
}
