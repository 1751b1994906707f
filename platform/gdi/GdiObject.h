// The base of pens, brushes, bitmaps, fonts and regions, and the table that turns their
// handles into objects. A handle is never reused, so a stale handle is simply unknown.
#pragma once

#include "platform/WinTypes.h"

#include <concepts>
#include <cstddef>
#include <cstring>
#include <memory>

namespace platform::gdi {

enum class ObjectKind { Pen, Brush, Bitmap, Font, Region };

class GdiObject {
public:
    explicit GdiObject(ObjectKind kind) : kind_(kind) {}
    virtual ~GdiObject() = default;
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;

    ObjectKind Kind() const { return kind_; }
    HGDIOBJ Handle() const { return handle_; }
    bool IsStock() const { return stock_; }

    // GetObjectW: writes the object's description (BITMAP, LOGPEN, LOGFONTW, ...) into
    // buffer when it is large enough, and returns the bytes written (the size needed when
    // buffer is null); 0 when the buffer is too small.
    virtual int Describe(int bufferSize, void* buffer) const = 0;

    // How many device contexts (and saved DC states) hold the object selected.
    int SelectionCount() const { return selections_; }

private:
    friend class ObjectTable;
    ObjectKind kind_;
    HGDIOBJ handle_ = nullptr;
    bool stock_ = false;
    bool deletePending_ = false;
    int selections_ = 0;
};

// Describe for a fixed-size description: copies it when the buffer holds it.
template <class Description>
int CopyDescription(const Description& description, int bufferSize, void* buffer) {
    constexpr int size = static_cast<int>(sizeof(Description));
    if (buffer == nullptr) {
        return size;
    }
    if (bufferSize < size) {
        return 0;
    }
    std::memcpy(buffer, &description, sizeof(Description));
    return size;
}

// Any of the typed object handles, which all name entries of the same table.
template <class H>
concept GdiHandle =
    std::same_as<H, HGDIOBJ> || std::same_as<H, HBITMAP> || std::same_as<H, HBRUSH> ||
    std::same_as<H, HPEN> || std::same_as<H, HFONT> || std::same_as<H, HRGN>;

// The typed handles alone, which the public functions taking HGDIOBJ also accept.
template <class H>
concept TypedGdiHandle = GdiHandle<H> && !std::same_as<H, HGDIOBJ>;

template <GdiHandle H> HGDIOBJ ToObjectHandle(H handle) {
    return reinterpret_cast<HGDIOBJ>(handle);
}

// Enters a new object into the table and returns its handle; the table owns it.
HGDIOBJ RegisterObject(std::unique_ptr<GdiObject> object);
// Marks a registered object as stock: DeleteObject leaves it alone and it lives until exit.
void MakeStock(HGDIOBJ handle);
// The object of a handle, or nullptr for a null, unknown or deleted handle.
GdiObject* LookupObject(HGDIOBJ handle);
// DeleteObject: false for an unknown handle or a bitmap selected into a DC; a stock object
// is left alone (true); a pen, brush or font still selected is deleted when released.
bool DestroyObject(HGDIOBJ handle);
// How many objects of the kind were made and not yet deleted, stock objects aside: what a
// test counts to find a leak.
std::size_t CountLiveObjects(ObjectKind kind);
// Selection bookkeeping of device contexts: a held object cannot disappear under them.
void RetainSelection(HGDIOBJ handle);
void ReleaseSelection(HGDIOBJ handle);

// The object of a handle as T (T::kKind names the kind), nullptr for a bad or foreign handle.
template <class T, GdiHandle H> T* FromHandle(H handle) {
    GdiObject* object = LookupObject(ToObjectHandle(handle));
    if (object == nullptr || object->Kind() != T::kKind) {
        return nullptr;
    }
    return static_cast<T*>(object);
}

} // namespace platform::gdi
