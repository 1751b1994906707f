/*
 * Maps child windows to the brushes painted behind them, and ties each brush's life to its
 * dictionary entry. Handles are wrapped in objects because the dictionary stores objects.
 */
#include "shell/dialogs/ChildBrushes.h"

#include "collections/Dictionary.h"
#include "runtime/TypeRegistry.h"

#include <functional>

namespace shell {

namespace {

// A child window as a dictionary key, ordered by its handle.
class WindowKey : public Object, public virtual IComparable {
    PACELOT_OBJECT(WindowKey)
public:
    explicit WindowKey(HWND window) : window(window) {}

    LONG CompareTo(IObject* other) override {
        HWND otherWindow = ClassCast<WindowKey>(other)->window;
        if (window == otherWindow) {
            return 0;
        }
        // std::less gives a total order over pointers, which a plain < does not promise for
        // unrelated ones.
        return std::less<HWND>()(window, otherWindow) ? -1 : 1;
    }

    const HWND window;
};

// A brush as a dictionary value; it is deleted with its entry.
class OwnedBrush : public Object {
    PACELOT_OBJECT(OwnedBrush)
public:
    explicit OwnedBrush(HBRUSH brush) : brush(brush) {}
    ~OwnedBrush() override { DeleteObject(brush); }

    const HBRUSH brush;
};

} // namespace

PACELOT_DEFINE_CLASS(WindowKey, Object, "B4D3E6A1-58C2-4F0B-A9E7-61D0C3F2A845", IComparable)
PACELOT_DEFINE_CLASS(OwnedBrush, Object, "0C9F1B52-7E3D-4A86-B1C4-D85E2F7A9063")

ChildBrushes::ChildBrushes() : brushes_(Dictionary::Create()) {}

void ChildBrushes::Add(HWND child, HBRUSH brush) {
    auto key = MakeObject<WindowKey>(child);
    auto value = MakeObject<OwnedBrush>(brush);
    // Drops an earlier entry for this child first. It also runs for a new child, so Remove has to
    // accept an absent key.
    brushes_->Remove(key);
    brushes_->Add(key, value);
}

HBRUSH ChildBrushes::Find(HWND child) const {
    auto key = MakeObject<WindowKey>(child);
    // A fresh key finds the entry because keys compare by handle. The brush stays owned by the
    // dictionary, so callers must not delete it.
    auto found = TryClassCast<OwnedBrush>(brushes_->Item(key));
    return found.IsEmpty() ? nullptr : found->brush;
}

void ChildBrushes::Clear() {
    brushes_->Clear();
}

} // namespace shell
