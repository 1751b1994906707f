#include "shell/dialogs/OpenDialogList.h"

#include "collections/ArrayListImpl.h"
#include "runtime/TypeRegistry.h"
#include "shell/dialogs/SkinDialogBase.h"

#include <mutex>

namespace shell {

namespace {

// One entry of the list. The dialog itself lives on its caller's stack, so the entry only
// points at it; the entry is removed before the dialog goes.
class OpenDialogEntry : public Object {
    PACELOT_OBJECT(OpenDialogEntry)
public:
    explicit OpenDialogEntry(SkinDialogBase* dialog) : dialog(dialog) {}

    SkinDialogBase* const dialog;
    bool active = true;
};

// The list is made when the first dialog opens and dropped when the last one is removed, so
// that no object of the class library outlives the dialogs.
struct ListState {
    std::mutex lock;
    InterfacePtr<ArrayList> entries;
};

ListState& State() {
    static ListState state;
    return state;
}

// The position of the newest entry of the dialog, or -1.
LONG FindNewest(ArrayList* entries, SkinDialogBase* dialog) {
    for (LONG index = entries->Count() - 1; index >= 0; --index) {
        if (ClassCast<OpenDialogEntry>(entries->Item(index))->dialog == dialog) {
            return index;
        }
    }
    return -1;
}

} // namespace

PACELOT_DEFINE_CLASS(OpenDialogEntry, Object, "5E0C2A77-1F4B-4C8E-9D36-2B7A8E41C0D3")

void OpenDialogList::Add(SkinDialogBase* dialog) {
    ListState& state = State();
    std::lock_guard guard(state.lock);
    if (state.entries.IsEmpty()) {
        state.entries = ArrayListImpl::Create();
    }
    state.entries->Add(MakeObject<OpenDialogEntry>(dialog));
}

void OpenDialogList::MarkInactive(SkinDialogBase* dialog) {
    ListState& state = State();
    std::lock_guard guard(state.lock);
    if (state.entries.IsEmpty()) {
        return;
    }
    if (LONG index = FindNewest(state.entries, dialog); index >= 0) {
        ClassCast<OpenDialogEntry>(state.entries->Item(index))->active = false;
    }
}

void OpenDialogList::Remove(SkinDialogBase* dialog) {
    ListState& state = State();
    std::lock_guard guard(state.lock);
    if (state.entries.IsEmpty()) {
        return;
    }
    if (LONG index = FindNewest(state.entries, dialog); index >= 0) {
        state.entries->RemoveAt(index);
    }
    if (state.entries->Count() == 0) {
        state.entries = nullptr;
    }
}

HWND OpenDialogList::TopWindow() {
    ListState& state = State();
    std::lock_guard guard(state.lock);
    if (state.entries.IsEmpty() || state.entries->Count() == 0) {
        return nullptr;
    }
    auto newest = ClassCast<OpenDialogEntry>(state.entries->Item(state.entries->Count() - 1));
    return newest->active ? newest->dialog->Window() : nullptr;
}

} // namespace shell

HWND GetTopDialogWindow() {
    return shell::OpenDialogList::TopWindow();
}
